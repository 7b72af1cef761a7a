#pragma once
// The language choice, opened from the settings outside a run: every language the game has a
// translation of, by its own name, in a scroll view. Picking one switches the game to it at
// once (the fonts follow the locale) and leaves the list open, in the new language.

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomScrollView;
class LanguageListSelector;

class LanguagePopup : public CustomPopupMenu {
public:
    static constexpr engine::Vec2 LIST_SIZE{420.0f, 420.0f};

    LanguagePopup();

    /// Opens on the top of the list with the current language marked.
    bool open_menu(double extra_delay = 0.0) override;
    /// The focus starts on the current language.
    engine::Control* default_focus() const override;

    CustomScrollView* scroll_view = nullptr;
    LanguageListSelector* lang_selector = nullptr;
};

}  // namespace game

/*
 * Shows one translated text with an okay button, and sets its flag on the achievement manager when
 * it closes.
 */
#include "game/menus/seasonal_popup.h"

#include "engine/i18n/translation_server.h"
#include "engine/ui/rich_text_label.h"
#include "game/menus/menu_texts.h"
#include "game/services/achievement_manager.h"
#include "game/ui/custom_button.h"

namespace game {

SeasonalPopup::SeasonalPopup(const std::string& title, const std::string& text,
                             std::string seen_flag)
    : CustomPopupMenu("SeasonalPopup"), seen_flag_(std::move(seen_flag)) {
    set_title(title);
    engine::RichTextLabel& label = MenuTexts::label(*body, "Text", 22);
    label.set_custom_minimum_size({440.0f, 0.0f});
    // Translated once, at construction, so a later change of language does not alter this label's
    // text.
    label.set_text(engine::tr(text));
    ok_button = &add_button("UI_OKAY");
    ok_button->pressed.connect(this, [this] { close_menu(); });
}

bool SeasonalPopup::close_menu(bool play_sound) {
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    // Set only after the base class has closed, so a refused close leaves the greeting unseen.
    AchievementManager::get().set_flag(seen_flag_);
    return true;
}

}  // namespace game

#pragma once
// The accessibility settings, opened from the settings: whether every shot asks to be
// confirmed before it goes.

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomToggle;

class AccessibilityPopup : public CustomPopupMenu {
public:
    AccessibilityPopup();

    /// The toggle takes the setting as it stands.
    bool open_menu(double extra_delay = 0.0) override;
    engine::Control* default_focus() const override;

    CustomToggle* shoot_confirmation_toggle = nullptr;
};

}  // namespace game

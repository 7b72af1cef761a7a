/*
 * Ties one toggle to the shoot-confirmation setting: flipping it writes the setting at once, and
 * each opening reads it back.
 */
#include "game/menus/accessibility_popup.h"

#include "game/services/settings_manager.h"
#include "game/ui/custom_toggle.h"

namespace game {

namespace {

constexpr const char* TITLE = "UI_ACCESSIBILITY";

}  // namespace

AccessibilityPopup::AccessibilityPopup() : CustomPopupMenu("AccessibilityPopup") {
    set_title(TITLE);
    shoot_confirmation_toggle = &body->add_child<CustomToggle>("UI_SHOOT_CONFIRMATION");
    shoot_confirmation_toggle->toggled.connect(
        this, [](bool on) { SettingsManager::get().set_shoot_confirmation(on); });
}

bool AccessibilityPopup::open_menu(double extra_delay) {
    // Refreshed before the base class opens the menu, because the setting may have changed
    // elsewhere since the toggle was last shown.
    shoot_confirmation_toggle->update_state(SettingsManager::get().shoot_confirmation);
    return CustomPopupMenu::open_menu(extra_delay);
}

engine::Control* AccessibilityPopup::default_focus() const {
    return shoot_confirmation_toggle;
}

}  // namespace game

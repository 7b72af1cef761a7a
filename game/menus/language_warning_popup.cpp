/*
 * Builds a titled popup whose single button closes it again, with no answer passed on.
 */
#include "game/menus/language_warning_popup.h"

#include "game/ui/custom_button.h"

namespace game {

LanguageWarningPopup::LanguageWarningPopup() : CustomPopupMenu("LanguageWarningPopup") {
    set_title("UI_LANGUAGE_WARNING");
    ok_button = &add_button("UI_OKAY");
    ok_button->pressed.connect(this, [this] { close_menu(); });
}

}  // namespace game

/*
 * Takes the cube that UIManager holds in cube_to_show, opens the base popup, and fills the info
 * panel only if that succeeded.
 */
#include "game/shop/cube_added_popup.h"

#include "game/shop/cube_info.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

CubeAddedPopup::CubeAddedPopup() : CustomPopupMenu("CubeAddedPopup") {
    set_title("UI_CUBE_ADDED");
    cube_info = &body->add_child<CubeInfo>();
    cube_info->set_custom_minimum_size({440.0f, 0.0f});
    ok_button = &add_button("UI_OKAY");
    ok_button->pressed.connect(this, [this] { close_menu(); });
}

bool CubeAddedPopup::open_menu(double extra_delay) {
    // Read before the base call, so cube_data changes even when opening is refused.
    cube_data = UIManager::get().cube_to_show;
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    cube_info->setup(cube_data);
    return true;
}

}  // namespace game

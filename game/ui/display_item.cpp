#include "game/ui/display_item.h"

#include "engine/input/input.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"

#include <utility>

namespace game {

DisplayItem::DisplayItem(std::string name) : engine::Node2D(std::move(name)) {}

void DisplayItem::process(double) {
    update_hover();
}

void DisplayItem::update_hover() {
    if (!has_hover) return;
    if (Global::get().hover.IS_HOVER_SUPPRESSED) {
        if (hover) on_unhover();
        hover = false;
        return;
    }
    // The test runs in screen pixels, so a picture on a screen layer and one in the world under
    // the camera answer alike; a finger moves the pointer, so a tap hovers and a tap elsewhere
    // leaves.
    const engine::Input* in = InputManager::get().input();
    engine::Transform2D to_screen = get_screen_transform();
    float reach = RADIUS * to_screen.scale().x;
    hover =
        in && is_visible_in_tree() && in->mouse_position().distance_to(to_screen.origin) < reach;
    if (hover)
        on_hover();
    else
        on_unhover();
}

}  // namespace game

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

bool DisplayItem::inside_clips(engine::Vec2 screen_point) const {
    // A picture a carousel has slid out of its window is cut off there, and is not under the
    // pointer however near its centre the pointer rests.
    for (const engine::CanvasItem* item = get_parent_item(); item; item = item->get_parent_item())
        if (std::optional<engine::Rect2> clip = item->get_clip_rect())
            if (!item->get_screen_transform().xform_bounds(*clip).has_point(screen_point))
                return false;
    return true;
}

bool DisplayItem::under_pointer(engine::Vec2 pointer) const {
    engine::Transform2D to_screen = get_screen_transform();
    float reach_squared = RADIUS * RADIUS * to_screen.x.length_squared();
    return (pointer - to_screen.origin).length_squared() < reach_squared && inside_clips(pointer);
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
    // Every shown picture asks on every frame, so the cheap answers come first and the
    // distances are compared squared.
    const engine::Input* in = InputManager::get().input();
    hover = in && is_visible_in_tree() && under_pointer(in->mouse_position());
    if (hover)
        on_hover();
    else
        on_unhover();
}

}  // namespace game

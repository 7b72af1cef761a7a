/*
 * Reports to the shared hover state whether the pointer is on this display. `update_hover` does
 * nothing by itself and has to be called every frame by the subclass; it asks `pointed_at` and
 * then sets or withdraws the item.
 */
#include "game/table/passive_display.h"

#include "engine/input/input.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/table/table_driver.h"

#include <utility>

namespace game {

PassiveDisplay::PassiveDisplay(std::string name, BallItemPtr item, const TableDriver* driver)
    : engine::Node2D(std::move(name)), item_(std::move(item)), driver_(driver) {}

void PassiveDisplay::update_hover() {
    if (!has_hover || !item_) return;
    HoverState& hover = Global::get().hover;
    // Withdraws the item as well as skipping the test, so a card already up does not stay during
    // suppression.
    if (hover.IS_HOVER_SUPPRESSED) {
        hover.unset_hovered_item(*this);
        return;
    }
    if (pointed_at())
        hover.set_hovered_item(*this, hover_item(), hover_kind());
    else
        hover.unset_hovered_item(*this);
}

bool PassiveDisplay::pointed_at() const {
    // With a driver both positions are in world units. Without one the mouse is in screen units,
    // so the radius is scaled to match: at a scale of 2 it reaches twice as far on screen.
    if (driver_) {
        std::optional<engine::Vec2> pointer = driver_->get_pointer_world_position();
        return pointer && pointer->distance_to(get_global_position()) <= HOVER_RADIUS;
    }
    const engine::Input* in = InputManager::get().input();
    if (!in || !is_visible_in_tree()) return false;
    const engine::Transform2D to_screen = get_screen_transform();
    return in->mouse_position().distance_to(to_screen.origin) <= HOVER_RADIUS * to_screen.scale().x;
}

}  // namespace game

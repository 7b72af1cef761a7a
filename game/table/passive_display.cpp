#include "game/table/passive_display.h"

#include "game/services/global.h"
#include "game/table/table_driver.h"

#include <utility>

namespace game {

PassiveDisplay::PassiveDisplay(std::string name, BallItemPtr item, const TableDriver* driver)
    : engine::Node2D(std::move(name)), item_(std::move(item)), driver_(driver) {}

void PassiveDisplay::update_hover() {
    if (!has_hover || !item_) return;
    HoverState& hover = Global::get().hover;
    std::optional<engine::Vec2> pointer =
        driver_ ? driver_->get_pointer_world_position() : std::nullopt;
    if (pointer && pointer->distance_to(get_global_position()) <= HOVER_RADIUS)
        hover.set_hovered_item(*this, item_, hover_kind());
    else
        hover.unset_hovered_item(*this);
}

}  // namespace game

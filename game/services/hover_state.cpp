#include "game/services/hover_state.h"

namespace game {

void HoverState::set_hovered_item(engine::Node& object, BallItemPtr item, InfoKind kind) {
    if (hovered_item_object.get() == &object) return;
    hovered_item = std::move(item);
    hovered_item_object = &object;
    item_hovered.emit(object, hovered_item, kind);
    selection_moved.emit(object);
}

void HoverState::unset_hovered_item(engine::Node& object) {
    if (capturing_screenshots) return;
    if (hovered_item_object.get() == &object) clear_hovered_item();
}

void HoverState::clear_hovered_item() {
    hovered_item = nullptr;
    hovered_item_object.reset();
    hover_cleared.emit();
}

void HoverState::process() {
    if (engine::Node* object = hovered_item_object.get()) selection_moved.emit(*object);
}

}  // namespace game

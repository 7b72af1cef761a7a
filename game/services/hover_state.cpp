/*
 * Keeps at most one hovered object with its item, and signals when that hover starts, moves or
 * ends. During a capture a release is only remembered; end_capture carries it out, unless another
 * hover came in between.
 */
#include "game/services/hover_state.h"

namespace game {

void HoverState::begin_capture() {
    capturing_screenshots = true;
    let_go_while_capturing_ = false;
}

void HoverState::end_capture() {
    capturing_screenshots = false;
    if (!let_go_while_capturing_) return;
    let_go_while_capturing_ = false;
    // Its holder counts it let go and will not let go of it again.
    clear_hovered_item();
}

void HoverState::set_hovered_item(engine::Node& object, BallItemPtr item, InfoKind kind) {
    // Cleared before the early return, so hovering the same object again also cancels a remembered
    // release.
    let_go_while_capturing_ = false;
    if (hovered_item_object.get() == &object) return;
    hovered_item = std::move(item);
    hovered_item_object = &object;
    item_hovered.emit(object, hovered_item, kind);
    selection_moved.emit(object);
}

void HoverState::unset_hovered_item(engine::Node& object) {
    // A late release from an object that has already been replaced must not clear the new hover.
    if (hovered_item_object.get() != &object) return;
    if (capturing_screenshots)
        let_go_while_capturing_ = true;
    else
        clear_hovered_item();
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

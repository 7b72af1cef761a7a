/*
 * Hooks the polled state into the tree's tracking step, unhooks it on destruction, and passes
 * events on.
 */
#include "engine/ui/input_router.h"

#include "engine/core/scene_tree.h"

namespace engine {

InputRouter::InputRouter(SceneTree& tree, Vec2 viewport_size)
    : tree_(tree), gui_(tree, &input_, viewport_size) {
    tree_.track_input = [this](InputEvent& event) { input_.handle_event(event); };
}

InputRouter::~InputRouter() {
    tree_.track_input = nullptr;
}

void InputRouter::push(std::unique_ptr<InputEvent> event) {
    // Emitted first, since the move below empties `event`.
    received.emit(*event);
    tree_.push_input(std::move(event));
}

}  // namespace engine

/*
 * Keeps a set of canvas items in step with one global flag: entering the tree applies its current
 * value, and the change signal passes on later ones.
 */
#include "game/ui/ui_visibility_listener.h"

#include "game/services/global.h"

namespace game {

UiVisibilityListener::UiVisibilityListener(std::vector<engine::CanvasItem*> targets)
    : engine::Node("UiVisibilityListener") {
    for (engine::CanvasItem* target : targets) targets_.emplace_back(target);
    Global::get().ui_visibility_changed.connect(this, [this](bool visible) { apply(visible); });
}

void UiVisibilityListener::enter_tree() {
    engine::Node::enter_tree();
    apply(Global::get().ui_visible());
}

void UiVisibilityListener::apply(bool visible) {
    // A handle can yield null, so each item is tested before use.
    for (const auto& target : targets_)
        if (engine::CanvasItem* item = target.get()) item->set_visible(visible);
}

}  // namespace game

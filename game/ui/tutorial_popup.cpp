/*
 * Keeps a hint registered with the manager while it is in the tree, and picks what its highlight
 * points at: the live target named by `extra_position`, else its own child point.
 */
#include "game/ui/tutorial_popup.h"

#include "game/ui/tutorial_manager.h"

namespace game {

// The base is constructed before `hint`, so `made.id` is read before `made` is moved from.
TutorialPopup::TutorialPopup(TutorialHint made) : engine::Node2D(made.id), hint(std::move(made)) {
    set_position(hint.position);
    highlight_point_ = &add_child<engine::Node2D>("HighlightPoint");
    highlight_point_->set_position(hint.highlight_point);
}

void TutorialPopup::set_highlight_position(engine::Vec2 pos) {
    highlight_point_->set_global_position(pos);
}

engine::Node2D& TutorialPopup::get_highlight_point() {
    const auto& targets = TutorialManager::get().extra_objects;
    if (auto it = targets.find(hint.extra_position); it != targets.end())
        if (auto* target = dynamic_cast<engine::Node2D*>(it->second.get())) return *target;
    return *highlight_point_;
}

void TutorialPopup::enter_tree() {
    TutorialManager::get().register_popup(*this);
}

void TutorialPopup::exit_tree() {
    TutorialManager::get().deregister_popup(*this);
}

}  // namespace game

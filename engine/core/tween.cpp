/*
 * Moves a tween through its steps with the deltas given to `_advance`. Each call first settles
 * whether the tween is over or held by a pause, then passes the time since the current step began
 * to that step's unfinished tweeners. When all of them are done, the next step starts within the
 * same call.
 */
#include "engine/core/tween.h"

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace engine {

Tween::Tween(SceneTree& tree) : tree_(&tree) {}

Tween& Tween::bind_node(Node& node) {
    bound_ = Handle<Node>(&node);
    // Stays set when the node goes, which tells a lost node from a tween never bound.
    is_bound_ = true;
    return *this;
}

bool Tween::can_run(bool tree_paused) const {
    switch (pause_mode_) {
        case TweenPauseMode::PROCESS:
            return true;
        case TweenPauseMode::STOP:
            return !tree_paused;
        case TweenPauseMode::BOUND:
            if (is_bound_) {
                Node* n = bound_.get();
                return n && n->can_process();
            }
            return !tree_paused;
    }
    return true;
}

bool Tween::_advance(double delta, bool tree_paused) {
    if (killed_ || finished_) return true;
    if (is_bound_ && !bound_) return true;  // its node is gone
    if (!can_run(tree_paused)) return false;
    if (steps_.empty()) {
        finished_ = true;
        finished.emit();
        return true;
    }
    elapsed_ += delta * speed_scale_;
    // A finished step lets the next one start in the same frame, so callbacks chain at once.
    while (current_ < steps_.size() && !killed_) {
        auto& step = steps_[current_];
        if (!step_started_) {
            step_started_ = true;
            step_done_.assign(step.size(), false);
            for (auto& w : step) w->start();
        }
        bool all_done = true;
        // A tweener's callback may kill the tween, so the flag is checked before each update.
        for (size_t i = 0; i < step.size() && !killed_; ++i) {
            if (!step_done_[i]) step_done_[i] = step[i]->update(elapsed_);
            all_done = all_done && step_done_[i];
        }
        if (!all_done) return false;
        ++current_;
        step_started_ = false;
        // Time past the end is not carried over: a 0.3 s step that ends at 0.35 starts the next at
        // 0.
        elapsed_ = 0.0;
        // With loops_ at 2, the first pass counts to 1 and rewinds; the second counts to 2 and
        // ends.
        if (current_ == steps_.size() && (loops_ == 0 || ++loops_done_ < loops_)) {
            current_ = 0;
            if (loops_ == 0) return false;  // never finish, but give up the frame
        }
    }
    if (killed_) return true;
    finished_ = true;
    finished.emit();
    return true;
}

}  // namespace engine

#include "engine/core/scene_tree.h"

#include <algorithm>

#include "engine/core/tween.h"

namespace engine {

namespace {
SceneTree* g_current = nullptr;
}

double SceneTreeTimer::time_left() const {
    double now = pausable_ ? tree_->game_time() : tree_->unpaused_time();
    return std::max(0.0, deadline_ - now);
}

SceneTree::SceneTree() : previous_current_(g_current) {
    g_current = this;
    root_ = std::make_unique<Node>("root");
    root_->set_process_mode(ProcessMode::PAUSABLE);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Tear down while this tree is still current, so nodes leaving it can reach it.
    root_.reset();
    // Nodes taken out of the tree and kept elsewhere may outlive it.
    for (CallbackOrder* callers : {&process_order_, &physics_order_})
        for (Node* n : callers->nodes)
            if (n) n->*callers->listing = {};
    tweens_.clear();
    if (g_current == this) g_current = previous_current_;
}

SceneTree* SceneTree::current() {
    return g_current;
}

void SceneTree::set_physics_rate(int steps_per_second) {
    physics_rate_ = std::max(1, steps_per_second);
}

void SceneTree::set_viewport_size(Vec2 size) {
    if (size == viewport_size_) return;
    viewport_size_ = size;
    viewport_size_changed.emit(size);
}

void SceneTree::set_paused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    pause_changed.emit(paused);
}

// --- the frame ----------------------------------------------------------------------------------

void SceneTree::step(double delta) {
    delta *= time_scale_;
    ++frame_count_;

    // 1. input
    std::vector<std::unique_ptr<InputEvent>> events = std::move(input_queue_);
    input_queue_.clear();
    for (auto& e : events) dispatch_input(*e);

    // 2. physics steps due
    double dt = physics_step_time();
    accumulator_ += delta;
    int steps = 0;
    while (accumulator_ + 1e-9 >= dt) {
        accumulator_ -= dt;
        if (steps++ >= MAX_PHYSICS_STEPS_PER_FRAME) {
            accumulator_ = 0.0;  // fell too far behind: drop the debt rather than spiral
            break;
        }
        run_physics_step(dt);
    }

    // 3. process
    unpaused_time_ += delta;
    if (!paused_) game_time_ += delta;
    process_nodes(delta);

    // 4. timers and waiting tasks
    std::vector<detail::Resumer> frame_waits = std::move(next_frame_waits_);
    next_frame_waits_.clear();
    for (auto& r : frame_waits) r.resume();
    run_due(game_wakes_, game_time_);
    run_due(unpaused_wakes_, unpaused_time_);

    // 5. tweens
    run_tweens(delta);

    // 6. deferred calls, 7. frees
    flush_deferred();
    flush_frees();

    // 8. draw
    if (draw) draw();
}

void SceneTree::advance(double seconds, double frame_delta) {
    int frames = static_cast<int>(seconds / frame_delta + 0.5);
    step_frames(frames, frame_delta);
}

void SceneTree::step_frames(int count, double frame_delta) {
    for (int i = 0; i < count; ++i) step(frame_delta);
}

void SceneTree::refresh_order() {
    if (!order_dirty_ || walking_ > 0) return;  // never rebuilt under a walk in progress
    order_.clear();
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        order_.emplace_back(n);
        for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
    }
    order_dirty_ = false;
}

void SceneTree::structure_changed() {
    order_dirty_ = true;
    process_order_.dirty = physics_order_.dirty = true;
}

void SceneTree::relist() {
    // Both lists, when both are stale (a change to the tree makes them so), are made in one pass
    // over the tree: reading every node is the cost.
    CallbackOrder* stale[2];
    size_t count = 0;
    for (CallbackOrder* callers : {&physics_order_, &process_order_}) {
        if (!callers->dirty) continue;
        stale[count++] = callers;
        for (Node* n : callers->nodes)
            if (n) n->*callers->listing = {};
        callers->nodes.clear();
    }
    std::vector<Node*>& stack = relist_stack_;
    stack.assign(1, root_.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
        // A disabled node would only be asked and passed over at every walk.
        if (n->effective_mode_ == ProcessMode::DISABLED) continue;
        for (size_t k = 0; k < count; ++k) {
            CallbackOrder& callers = *stale[k];
            if (n->*callers.skip) continue;
            // Still listed by a tree it has left: that tree must not keep a pointer to it.
            if (SceneTree* other = (n->*callers.listing).tree) other->_forget(*n);
            n->*callers.listing = {this, static_cast<uint32_t>(callers.nodes.size())};
            callers.nodes.push_back(n);
        }
    }
    for (size_t k = 0; k < count; ++k) stale[k]->dirty = false;
}

void SceneTree::drop_skipped(CallbackOrder& callers) {
    size_t kept = 0;
    for (Node* n : callers.nodes) {
        if (!n) continue;
        if (n->*callers.skip) {
            n->*callers.listing = {};
            continue;
        }
        (n->*callers.listing).place = static_cast<uint32_t>(kept);
        callers.nodes[kept++] = n;
    }
    callers.nodes.resize(kept);
}

void SceneTree::_forget(Node& node) {
    for (CallbackOrder* callers : {&process_order_, &physics_order_}) {
        Node::Listing& listing = node.*callers->listing;
        if (listing.tree != this) continue;
        callers->nodes[listing.place] = nullptr;
        listing = {};
    }
}

template <class F>
void SceneTree::_walk(CallbackOrder& callers, F&& call) {
    if (callers.dirty && walking_ == 0) relist();
    // Walks the snapshot in place; nodes added by a callback join from the next walk, and freed
    // ones are nulled in it as they go.
    ++walking_;
    bool dropped = false;
    for (size_t i = 0, count = callers.nodes.size(); i < count; ++i) {
        Node* n = callers.nodes[i];
        if (!n || n->tree_ != this || !n->runs_while(paused_)) continue;
        call(*n);
        dropped = dropped || (callers.nodes[i] && n->*callers.skip);
    }
    --walking_;
    if (dropped && walking_ == 0) drop_skipped(callers);
}

void SceneTree::run_physics_step(double dt) {
    ++physics_steps_;
    _walk(physics_order_, [dt](Node& n) { n.physics_process(dt); });
    if (paused_) return;
    ++active_physics_steps_;
    physics_stepped.emit(dt);
    // Resume the physics waits that are due, in the order they were made.
    std::vector<PhysicsWait> due;
    std::erase_if(physics_waits_, [&](const PhysicsWait& w) {
        if (w.at_step > active_physics_steps_) return false;
        due.push_back(w);
        return true;
    });
    for (auto& w : due) w.resumer.resume();
}

void SceneTree::process_nodes(double delta) {
    _walk(process_order_, [delta](Node& n) { n.process(delta); });
}

void SceneTree::dispatch_input(InputEvent& event) {
    refresh_order();
    std::vector<Handle<Node>> order = order_;
    // Nodes drawn last sit on top, so they see input first.
    for (auto it = order.rbegin(); it != order.rend() && !event.is_handled(); ++it) {
        Node* n = it->get();
        if (n && n->tree_ == this && n->can_process()) n->input(event);
    }
    if (!event.is_handled() && gui_input) gui_input(event);
    if (track_input) track_input(event);
    for (auto it = order.rbegin(); it != order.rend() && !event.is_handled(); ++it) {
        Node* n = it->get();
        if (n && n->tree_ == this && n->can_process()) n->unhandled_input(event);
    }
}

void SceneTree::push_input(std::unique_ptr<InputEvent> event) {
    input_queue_.push_back(std::move(event));
}

void SceneTree::run_due(WakeQueue& queue, double now) {
    // Wakes scheduled while running (a resumed task waiting again) with a deadline already past
    // run in this same pass only if they were due; zero-second waits still give up the frame
    // because their deadline is compared after this pass has started.
    std::vector<Wake> due;
    while (!queue.empty() && queue.top().deadline <= now + 1e-9) {
        due.push_back(queue.top());
        queue.pop();
    }
    for (auto& w : due) {
        if (w.timer)
            w.timer->timeout.emit();
        else
            w.resumer.resume();
    }
}

void SceneTree::run_tweens(double delta) {
    // Tweens created during this pass start with the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->_advance(delta, paused_)) t->kill();
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->is_valid(); });
}

void SceneTree::flush_deferred() {
    // Calls deferred by deferred calls run in this flush too, up to a bound against loops.
    for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
        std::vector<std::function<void()>> calls = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : calls) fn();
    }
}

void SceneTree::flush_frees() {
    while (!free_queue_.empty()) {
        std::vector<Handle<Node>> frees = std::move(free_queue_);
        free_queue_.clear();
        for (auto& h : frees) {
            Node* n = h.get();
            if (!n || !n->parent_) continue;  // already gone with an ancestor
            std::unique_ptr<Node> owned = n->parent_->remove_child(*n);
        }
    }
}

// --- bookkeeping --------------------------------------------------------------------------------

void SceneTree::node_entered(Node& node) {
    structure_changed();
    for (const auto& g : node.groups_) groups_[g].push_back(node.handle());
    if (node.queued_free_) free_queue_.push_back(node.handle());
}

void SceneTree::node_exited(Node& node) {
    order_dirty_ = true;
    for (const auto& g : node.groups_) {
        auto it = groups_.find(g);
        if (it == groups_.end()) continue;
        std::erase_if(it->second, [&](const Handle<Node>& h) { return h.get() == &node; });
    }
}

void SceneTree::_queue_free(Node& node) {
    free_queue_.push_back(node.handle());
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(double seconds, bool pausable) {
    double now = pausable ? game_time_ : unpaused_time_;
    auto timer =
        std::shared_ptr<SceneTreeTimer>(new SceneTreeTimer(*this, now + seconds, pausable));
    (pausable ? game_wakes_ : unpaused_wakes_).push({now + seconds, wake_order_++, {}, timer});
    return timer;
}

void SceneTree::call_deferred(std::function<void()> fn) {
    deferred_.push_back(std::move(fn));
}

Tween& SceneTree::create_tween() {
    tweens_.push_back(std::make_unique<Tween>(*this));
    return *tweens_.back();
}

void SceneTree::call_group(const std::string& group, const std::function<void(Node&)>& fn) {
    for (Node* n : get_nodes_in_group(group)) fn(*n);
}

std::vector<Node*> SceneTree::get_nodes_in_group(const std::string& group) {
    std::vector<Node*> out;
    auto it = groups_.find(group);
    if (it == groups_.end()) return out;
    for (const auto& h : it->second)
        if (Node* n = h.get()) out.push_back(n);
    return out;
}

bool SceneTree::has_group(const std::string& group) const {
    auto it = groups_.find(group);
    return it != groups_.end() && !it->second.empty();
}

void SceneTree::schedule_resume(double seconds, bool pausable, detail::Resumer resumer) {
    double now = pausable ? game_time_ : unpaused_time_;
    (pausable ? game_wakes_ : unpaused_wakes_).push({now + seconds, wake_order_++, resumer, {}});
}

void SceneTree::schedule_next_frame(detail::Resumer resumer) {
    next_frame_waits_.push_back(resumer);
}

void SceneTree::schedule_physics_frames(int count, detail::Resumer resumer) {
    physics_waits_.push_back({active_physics_steps_ + static_cast<uint64_t>(count), resumer});
}

size_t SceneTree::waiting_count() const {
    return game_wakes_.size() + unpaused_wakes_.size() + next_frame_waits_.size() +
           physics_waits_.size();
}

}  // namespace engine

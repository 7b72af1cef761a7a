#pragma once
// The scene tree and its frame loop.
//
// One frame, in this fixed order:
//   1. input events: the `input` phase of nodes, then the interface, then the polled input
//      state, then `unhandled_input`
//   2. every physics step that is due; for each: `physics_process` of nodes, the physics world
//      step (`physics_stepped`), then the tasks waiting for physics steps
//   3. `process` of nodes
//   4. timers and waiting tasks that are due
//   5. tweens
//   6. deferred calls
//   7. frees (`queue_free`)
//   8. draw
// The tree is stepped by the application's main loop from the wall clock, or by hand on a virtual
// clock (`step`, `advance`), so a test plays the same way every time.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace engine {

class Tween;

/// A one-shot timer made by the tree; `timeout` fires once.
class SceneTreeTimer : public Object {
public:
    Signal<> timeout;
    double time_left() const;
    bool is_pausable() const { return pausable_; }

private:
    friend class SceneTree;
    SceneTreeTimer(class SceneTree& tree, double deadline, bool pausable)
        : tree_(&tree), deadline_(deadline), pausable_(pausable) {}
    SceneTree* tree_;
    double deadline_;
    bool pausable_;
};

class SceneTree {
public:
    static constexpr int DEFAULT_PHYSICS_RATE = 60;
    static constexpr int MAX_PHYSICS_STEPS_PER_FRAME = 8;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    /// The tree of this program (the most recently created one that still exists).
    static SceneTree* current();

    Node& root() { return *root_; }

    // --- frame loop ------------------------------------------------------------------------------
    /// Runs one frame that lasted `delta` seconds of wall time.
    void step(double delta);
    /// Runs frames of `frame_delta` until `seconds` have passed.
    void advance(double seconds, double frame_delta = 1.0 / 60.0);
    /// Runs `count` frames of `frame_delta`.
    void step_frames(int count, double frame_delta = 1.0 / 60.0);

    void set_physics_rate(int steps_per_second);
    int physics_rate() const { return physics_rate_; }
    double physics_step_time() const { return 1.0 / physics_rate_; }
    /// Scales game time (frames and physics) for fast-forward; 1 is real time.
    void set_time_scale(double scale) { time_scale_ = scale; }
    double time_scale() const { return time_scale_; }

    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    Signal<bool> pause_changed;

    // --- viewport --------------------------------------------------------------------------------
    /// The window's drawable size in pixels, as the application last reported it; known whether
    /// or not frames are drawn, so a run that skips drawing still lays out for its window.
    Vec2 viewport_size() const { return viewport_size_; }
    /// Emits `viewport_size_changed` when the size differs from the current one.
    void set_viewport_size(Vec2 size);
    Signal<Vec2> viewport_size_changed;
    /// The camera that views the main canvas, set by the render layer's cameras whenever which
    /// one it is may have changed, so asking costs no search; null for none.
    Node* current_camera() const { return current_camera_.get(); }
    void set_current_camera(Node* camera) { current_camera_ = camera; }

    /// Game time: stands still while paused.
    double game_time() const { return game_time_; }
    /// Time since the tree started, pause or not.
    double unpaused_time() const { return unpaused_time_; }
    uint64_t frame_count() const { return frame_count_; }
    uint64_t physics_step_count() const { return physics_steps_; }
    /// Physics steps taken while not paused; what `physics_frames` counts.
    uint64_t active_physics_step_count() const { return active_physics_steps_; }
    /// Fraction of a physics step left over after the last frame (for smooth drawing).
    double physics_interpolation_fraction() const { return accumulator_ * physics_rate_; }

    // --- hooks for the layers above --------------------------------------------------------------
    /// Each physics step while the tree is not paused, after the nodes' `physics_process`: the
    /// physics world steps here and hands out its contacts.
    Signal<double> physics_stepped;
    /// The interface's input phase, between `input` and `unhandled_input`.
    std::function<void(InputEvent&)> gui_input;
    /// Every event right after the interface, handled or not: the state that code polls learns
    /// it here, so it sees what the interface left (set by the input route).
    std::function<void(InputEvent&)> track_input;
    /// Draws the frame (set by the renderer).
    std::function<void()> draw;

    // --- input -----------------------------------------------------------------------------------
    /// Queues an event for the next frame's input step.
    void push_input(std::unique_ptr<InputEvent> event);
    /// Delivers an event through the input phases right now.
    void dispatch_input(InputEvent& event);

    // --- timers and deferred work ----------------------------------------------------------------
    /// A one-shot timer. A pausable one stands still while the tree is paused.
    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, bool pausable = true);
    void call_deferred(std::function<void()> fn);
    /// A tween owned by the tree, not bound to a node.
    Tween& create_tween();

    // --- groups ----------------------------------------------------------------------------------
    /// Calls `fn` on every member of `group` that still exists, in the order they joined.
    void call_group(const std::string& group, const std::function<void(Node&)>& fn);
    std::vector<Node*> get_nodes_in_group(const std::string& group);
    bool has_group(const std::string& group) const;

    // --- waiting (used by the awaitables in wait.h) ----------------------------------------------
    void schedule_resume(double seconds, bool pausable, detail::Resumer resumer);
    void schedule_next_frame(detail::Resumer resumer);
    void schedule_physics_frames(int count, detail::Resumer resumer);
    size_t waiting_count() const;

private:
    friend class Node;
    friend class SceneTreeTimer;

    struct Wake {
        double deadline;
        uint64_t order;  // ties keep scheduling order
        detail::Resumer resumer;
        std::shared_ptr<SceneTreeTimer> timer;
        bool operator>(const Wake& o) const {
            return deadline != o.deadline ? deadline > o.deadline : order > o.order;
        }
    };
    using WakeQueue = std::priority_queue<Wake, std::vector<Wake>, std::greater<Wake>>;

    void run_physics_step(double dt);
    void process_nodes(double delta);
    void run_due(WakeQueue& queue, double now);
    void run_tweens(double delta);
    void flush_deferred();
    void flush_frees();
    /// The part of the tree order that may have one frame callback: nodes whose default
    /// callback ran (`skip` set) leave it.
    struct CallbackOrder {
        bool Node::*skip;
        Node::Listing Node::*listing;
        /// In tree order; null where a node was freed since. Nodes that left the tree stay
        /// until the list is made again, and are skipped.
        std::vector<Node*> nodes;
        bool dirty = true;
    };
    /// The snapshot of the tree order that input is handed down; made again when it changed.
    void refresh_order();
    /// Nodes came or moved: the order and the callback lists are made again before use (a node
    /// that leaves is only skipped by the lists until then).
    void structure_changed();
    /// Makes the stale lists again, from the tree as it stands.
    void relist();
    void drop_skipped(CallbackOrder& callers);
    /// Takes a node going away out of this tree's lists.
    void _forget(Node& node);
    template <class F>
    void _walk(CallbackOrder& callers, F&& call);
    void node_entered(Node& node);
    void node_exited(Node& node);
    /// A node was disabled or enabled: the lists leave disabled nodes out, so they are made
    /// again before the next walk.
    void process_mode_changed() { process_order_.dirty = physics_order_.dirty = true; }
    void _queue_free(Node& node);

    std::unique_ptr<Node> root_;
    int physics_rate_ = DEFAULT_PHYSICS_RATE;
    double time_scale_ = 1.0;
    double accumulator_ = 0.0;
    bool paused_ = false;
    Vec2 viewport_size_{1280, 720};
    Handle<Node> current_camera_;
    double game_time_ = 0.0;
    double unpaused_time_ = 0.0;
    uint64_t frame_count_ = 0;
    uint64_t physics_steps_ = 0;
    uint64_t active_physics_steps_ = 0;
    uint64_t wake_order_ = 0;

    // Tree order (pre-order) snapshot for input, rebuilt when the structure changed.
    std::vector<Handle<Node>> order_;
    bool order_dirty_ = true;
    CallbackOrder process_order_{&Node::no_process_, &Node::process_listing_, {}};
    CallbackOrder physics_order_{&Node::no_physics_process_, &Node::physics_listing_, {}};
    std::vector<Node*> relist_stack_;
    int walking_ = 0;

    WakeQueue game_wakes_;      // deadlines on game time
    WakeQueue unpaused_wakes_;  // deadlines on unpaused time
    std::vector<detail::Resumer> next_frame_waits_;
    struct PhysicsWait {
        uint64_t at_step;
        detail::Resumer resumer;
    };
    std::vector<PhysicsWait> physics_waits_;

    std::vector<std::unique_ptr<InputEvent>> input_queue_;
    std::vector<std::function<void()>> deferred_;
    std::vector<Handle<Node>> free_queue_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<std::string, std::vector<Handle<Node>>> groups_;

    SceneTree* previous_current_ = nullptr;
};

}  // namespace engine

#pragma once
// The scene tree's node: owns its children, receives the frame callbacks, belongs to groups and
// owns the tasks and tweens started on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

class SceneTree;
class InputEvent;
class Tween;

/// When a node runs its callbacks, relative to the tree's pause.
enum class ProcessMode {
    INHERIT,      ///< as the parent (the root counts as PAUSABLE)
    PAUSABLE,     ///< only while the tree is not paused
    WHEN_PAUSED,  ///< only while the tree is paused
    ALWAYS,       ///< whatever the pause
    DISABLED,     ///< never
};

class Node : public Object, public TaskScope {
public:
    Node();
    explicit Node(std::string name);
    ~Node() override;

    // --- callbacks, overridden by subclasses -------------------------------------------------
    /// Once, the first time the node enters a tree, after all its children are ready.
    virtual void ready() {}
    virtual void enter_tree() {}
    virtual void exit_tree() {}

    // --- children ----------------------------------------------------------------------------
    template <class T, class... A>
    T& add_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    template <class T>
    T& add_child(std::unique_ptr<T> child) {
        T& ref = *child;
        _add_child(std::unique_ptr<Node>(std::move(child)));
        return ref;
    }
    /// Detaches `child` and hands it back; the caller may re-parent or drop it.
    std::unique_ptr<Node> remove_child(Node& child);
    /// Moves this node under `new_parent`, keeping it alive.
    void reparent(Node& new_parent);
    void move_child(Node& child, size_t index);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    Node* child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    size_t index_in_parent() const;
    Node* find_child(std::string_view name, bool recursive = true) const;
    bool is_ancestor_of(const Node& other) const;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // --- tree membership -----------------------------------------------------------------------
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }

    /// Frees the node (and its children) at the end of the frame.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    /// Runs `fn` at the tree's deferred-call step, unless this node is gone by then.
    void call_deferred(std::function<void()> fn);

    // --- groups --------------------------------------------------------------------------------
    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    // --- pause ---------------------------------------------------------------------------------
    ProcessMode process_mode() const { return process_mode_; }
    void set_process_mode(ProcessMode mode);
    /// Whether the callbacks run now, given the tree's pause and the inherited mode.
    bool can_process() const { return tree_ && runs_while(_tree_paused()); }

    /// A tween bound to this node: it stops with the node's pause and dies with the node.
    Tween& create_tween();

    template <class T = Node>
    Handle<T> handle() {
        return Handle<T>(dynamic_cast<T*>(this));
    }

    /// Nothing drawn below this node shows (a hidden canvas item or canvas layer): asked of
    /// every ancestor when an item asks whether it shows, so it is a virtual call, not a cast.
    virtual bool hides_what_is_below() const { return false; }

protected:
    /// Called on a node and on its whole subtree whenever the node's parent changes, before it
    /// enters a tree: for what a node keeps of the nodes above it.
    virtual void ancestors_changed() {}

    /// What the nodes below inherit from a node, as bits for `_inherited_changed`.
    static constexpr unsigned INHERITED_TRANSFORM = 1;
    static constexpr unsigned INHERITED_VISIBILITY = 2;
    /// What this node hands down (`what`, of the bits above) changed: passed on to the children.
    /// A node that keeps a copy of what it inherits drops it and passes the change on; a node
    /// below which something starts afresh passes on only what still reaches through it.
    virtual void inherited_changed(unsigned what);

private:
    friend class SceneTree;

    // --- frame callbacks, overridden privately, called only by the tree ---------------------
    // Most nodes have no frame callback: these defaults do nothing and tell the tree to stop
    // asking the node. Being private, an override cannot call its base's: shared work goes in a
    // named helper.
    /// Every rendered frame, with the frame time in seconds.
    virtual void process(double /*delta*/) { no_process_ = true; }
    /// Every fixed physics step, with the step time in seconds.
    virtual void physics_process(double /*delta*/) { no_physics_process_ = true; }
    /// First input phase: every node sees the event unless an earlier one handled it.
    virtual void input(InputEvent& /*event*/) {}
    /// Last input phase, after the interface: events nothing else used.
    virtual void unhandled_input(InputEvent& /*event*/) {}

    void _add_child(std::unique_ptr<Node> child);
    void propagate_ancestors_changed();
    void propagate_process_mode();
    bool _tree_paused() const;
    /// Inline: the tree asks every node at every walk.
    bool runs_while(bool paused) const {
        switch (effective_mode_) {
            case ProcessMode::ALWAYS:
                return true;
            case ProcessMode::DISABLED:
                return false;
            case ProcessMode::WHEN_PAUSED:
                return paused;
            default:
                return !paused;
        }
    }
    void propagate_enter(SceneTree* tree);
    void propagate_ready();
    void propagate_exit();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    SceneTree* tree_ = nullptr;
    std::vector<std::string> groups_;
    ProcessMode process_mode_ = ProcessMode::INHERIT;
    /// The mode in force, inherited down the tree: kept up to date as modes and parents change,
    /// since every node is asked at every walk.
    ProcessMode effective_mode_ = ProcessMode::PAUSABLE;
    bool ready_done_ = false;
    bool queued_free_ = false;
    bool no_process_ = false;
    bool no_physics_process_ = false;
    /// Where the node stands in a tree's list of nodes to call each frame or each physics step.
    /// The lists hold plain pointers, read at every walk; a node going away clears its places.
    struct Listing {
        SceneTree* tree = nullptr;
        uint32_t place = 0;
    };
    Listing process_listing_;
    Listing physics_listing_;
};

}  // namespace engine

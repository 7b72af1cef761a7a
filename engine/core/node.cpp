/*
 * Builds and takes apart an ownership tree in which a parent holds its children by unique_ptr and
 * a child keeps a plain pointer back. Attaching links the child, refreshes what it inherits, then
 * walks the subtree twice: first entering the tree from the top down, then calling ready from the
 * bottom up. Detaching runs the exit walk from the bottom up before the parent link is cut.
 * Deferred calls and group lists keep handles instead of pointers, so a destroyed node reads as
 * null there.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"

namespace engine {

Node::Node() = default;

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Nothing may reach this node or resume its tasks once its teardown has begun.
    invalidate_handles();
    if (SceneTree* t = process_listing_.tree) t->_forget(*this);
    if (SceneTree* t = physics_listing_.tree) t->_forget(*this);
    cancel_tasks();
    // The derived parts are already destroyed here, so this node's own exit_tree call reaches the
    // empty base version; the children are still whole and run their overrides.
    if (tree_) propagate_exit();
    children_.clear();
}

void Node::_add_child(std::unique_ptr<Node> child) {
    assert(child && !child->parent_);
    Node& c = *child;
    c.parent_ = this;
    children_.push_back(std::move(child));
    // Comes before entering so that enter_tree and ready find the inherited process mode already
    // resolved.
    c.propagate_ancestors_changed();
    if (tree_) {
        tree_->structure_changed();
        c.propagate_enter(tree_);
        c.propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    if (tree_) {
        // The lists of nodes to call skip a node that has left, until they are made again.
        tree_->order_dirty_ = true;
        // The parent link is still set during the exit walk, so exit_tree can look up at its
        // ancestors, though the parent no longer lists the node.
        owned->propagate_exit();
    }
    owned->parent_ = nullptr;
    owned->propagate_ancestors_changed();
    return owned;
}

void Node::reparent(Node& new_parent) {
    if (!parent_ || parent_ == &new_parent) return;
    std::unique_ptr<Node> self = parent_->remove_child(*this);
    new_parent._add_child(std::move(self));
}

void Node::move_child(Node& child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The index counts places after the removal: with A, B, C, moving A to 1 gives B, A, C, and
    // moving it to 9 puts it last.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    if (tree_) tree_->structure_changed();
}

size_t Node::index_in_parent() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// Direct children are compared before the deeper search, so a direct child wins over a grandchild
// of the same name in an earlier branch.
Node* Node::find_child(std::string_view name, bool recursive) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive)
        for (const auto& c : children_)
            if (Node* found = c->find_child(name, true)) return found;
    return nullptr;
}

bool Node::is_ancestor_of(const Node& other) const {
    for (Node* p = other.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Node::propagate_enter(SceneTree* tree) {
    tree_ = tree;
    tree->node_entered(*this);
    enter_tree();
    // Children may be added by enter_tree; index loop keeps up with them.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(tree);
}

void Node::propagate_ancestors_changed() {
    ancestors_changed();
    propagate_process_mode();
    for (const auto& c : children_) c->propagate_ancestors_changed();
}

void Node::inherited_changed(unsigned what) {
    for (const auto& c : children_) c->inherited_changed(what);
}

void Node::set_process_mode(ProcessMode mode) {
    process_mode_ = mode;
    propagate_process_mode();
}

void Node::propagate_process_mode() {
    ProcessMode mode = process_mode_;
    if (mode == ProcessMode::INHERIT)
        mode = parent_ ? parent_->effective_mode_ : ProcessMode::PAUSABLE;
    // Children that inherit already hold this same mode, so an unchanged result ends the walk.
    if (mode == effective_mode_) return;
    if (tree_ && (mode == ProcessMode::DISABLED || effective_mode_ == ProcessMode::DISABLED))
        tree_->process_mode_changed();
    effective_mode_ = mode;
    for (const auto& c : children_) c->propagate_process_mode();
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    // A child's ready may have taken this node out of the tree, hence the check on tree_; the flag
    // is raised before the call so that a nested walk cannot run ready twice.
    if (!ready_done_ && tree_) {
        ready_done_ = true;
        ready();
    }
}

void Node::propagate_exit() {
    for (size_t i = children_.size(); i-- > 0;) children_[i]->propagate_exit();
    exit_tree();
    // tree_ is cleared last, so exit_tree and node_exited still see the node as a member.
    if (tree_) tree_->node_exited(*this);
    tree_ = nullptr;
}

void Node::queue_free() {
    if (queued_free_) return;
    queued_free_ = true;
    if (tree_) tree_->_queue_free(*this);
}

void Node::call_deferred(std::function<void()> fn) {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (!tree) return;
    tree->call_deferred([self = handle(), fn = std::move(fn)] {
        if (self) fn();
    });
}

void Node::add_to_group(const std::string& group) {
    if (is_in_group(group)) return;
    groups_.push_back(group);
    if (tree_) tree_->groups_[group].push_back(handle());
}

void Node::remove_from_group(const std::string& group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    groups_.erase(it);
    if (tree_) {
        auto& members = tree_->groups_[group];
        std::erase_if(members, [this](const Handle<Node>& h) { return h.get() == this; });
    }
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

// Needs a non-null tree_, which can_process tests before calling.
bool Node::_tree_paused() const {
    return tree_->is_paused();
}

Tween& Node::create_tween() {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    assert(tree && "create_tween needs a scene tree");
    return tree->create_tween().bind_node(*this);
}

}  // namespace engine

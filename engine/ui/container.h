#pragma once
// A control that places its children. A container arranges them once per frame at most, in the
// tree's deferred step (so before drawing), whenever its size, a child's minimum size, a child's
// visibility or size flags, or its set of children changed; `sort_now` arranges at once.
// Only visible child controls take part.

#include <vector>

#include "engine/ui/control.h"

namespace engine {

class Container : public Control {
public:
    explicit Container(std::string name = "Container");

    /// Asks for an arrangement in this frame's deferred step.
    void queue_sort();
    bool is_sort_queued() const { return sort_queued_; }
    /// Arranges the children now.
    void sort_now();

    /// Puts `child` into `rect` by its size flags: a child that does not fill an axis keeps its
    /// minimum size there, at the start, centre or end.
    static void fit_child_in_rect(Control& child, const Rect2& rect);

    /// Emitted after every arrangement.
    Signal<> sorted;

    void enter_tree() override;

protected:
    /// Places the children; called by `sort_now`.
    virtual void sort_children() = 0;
    /// The visible child controls, in order.
    std::vector<Control*> get_layout_children() const;

    void size_changed() override { queue_sort(); }
    void child_layout_changed() override;

private:
    bool sort_queued_ = false;
};

}  // namespace engine

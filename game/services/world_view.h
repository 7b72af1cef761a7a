#pragma once
// The game camera's mapping between screen pixels and world units, for the services that follow
// the pointer. The camera lives on the table's floor; it implements this and is the current view
// while it is in the tree, as it is Global's camera.

#include "engine/core/math.h"

namespace game {

enum class UIAlign { None, TopLeft, BottomLeft, BottomCenter, TopCenter, TopRight };

class WorldView {
public:
    /// The camera in the tree, or null.
    static const WorldView* current() { return current_; }

    virtual engine::Vec2 world_to_screen(engine::Vec2 world) const = 0;
    virtual engine::Vec2 screen_to_world(engine::Vec2 screen) const = 0;
    /// A screen anchor in the world, near the view's edges (inside the safe area); `offset`
    /// moves the bottom centre only.
    virtual engine::Vec2 ui_anchor(UIAlign align, engine::Vec2 offset) const = 0;
    /// The window's size in pixels.
    virtual engine::Vec2 screen_size() const = 0;

protected:
    ~WorldView() { leave_current_view(); }
    void make_current_view() { current_ = this; }
    void leave_current_view() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline const WorldView* current_ = nullptr;
};

}  // namespace game

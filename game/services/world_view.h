#pragma once
// The game camera's mapping between screen pixels and world units, for the services that follow
// the pointer. The camera lives on the table's floor; it implements this and is the current view
// while it is in the tree, as it is Global's camera.

#include "engine/core/math.h"

namespace game {

class WorldView {
public:
    /// The camera in the tree, or null.
    static const WorldView* current() { return current_; }

    virtual engine::Vec2 world_to_screen(engine::Vec2 world) const = 0;
    virtual engine::Vec2 screen_to_world(engine::Vec2 screen) const = 0;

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

#pragma once

#include <cstdint>

#include "engine/core/input_event.h"
#include "engine/core/math.h"

namespace engine {

/// What the mouse events share: where the pointer is and which mouse sent them.
class MouseEvent : public InputEvent {
public:
    /// The device of the mouse events the platform makes up from touches.
    static constexpr int64_t TOUCH_DEVICE = -1;

    /// In the viewport's logical coordinates.
    Vec2 position;
    /// The mouse's id, or TOUCH_DEVICE for a mouse event made up from a touch.
    int64_t device = 0;

    /// A touch already arrived as its own touch event; code that handles both skips this copy.
    bool is_from_touch() const { return device == TOUCH_DEVICE; }
};

}  // namespace engine

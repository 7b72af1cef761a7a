#pragma once

#include <cstdint>

#include "engine/input/mouse_event.h"

namespace engine {

class MouseMotionEvent : public MouseEvent {
public:
    /// The move since the last motion event, in logical units.
    Vec2 relative;
    /// The buttons held during the move, as `mouse_button_bit`s.
    uint32_t button_mask = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/input_event.h"
#include "engine/core/math.h"

namespace engine {

/// A finger moved while down.
class TouchDragEvent : public InputEvent {
public:
    int index = 0;
    /// In the viewport's logical coordinates.
    Vec2 position;
    /// The move since the finger's last event, in logical units.
    Vec2 relative;
    bool from_mouse = false;
};

}  // namespace engine

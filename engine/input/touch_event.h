#pragma once

#include "engine/core/input_event.h"
#include "engine/core/math.h"

namespace engine {

/// A finger touched or left the screen.
class TouchEvent : public InputEvent {
public:
    /// Small and stable while the finger stays down: the first finger is 0, a second one 1; a
    /// finger that lifts frees its index for the next one.
    int index = 0;
    /// In the viewport's logical coordinates.
    Vec2 position;
    bool pressed = false;
    /// The platform made this touch up from a mouse.
    bool from_mouse = false;
};

}  // namespace engine

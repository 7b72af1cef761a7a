#pragma once

#include <string>

#include "engine/core/input_event.h"

namespace engine {

/// A controller was connected or disconnected. On a disconnection everything it held is released.
class ControllerConnectionEvent : public InputEvent {
public:
    int device = 0;
    bool connected = false;
    std::string name;
};

}  // namespace engine

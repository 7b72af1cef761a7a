#pragma once

#include <string>

#include "engine/core/input_event.h"

namespace engine {

/// An action pressed or released by code rather than a device (on-screen buttons, replays,
/// tests). It counts for the action like any of its bindings.
class ActionEvent : public InputEvent {
public:
    std::string action;
    bool pressed = false;
    /// 0..1
    float strength = 1.0f;
};

}  // namespace engine

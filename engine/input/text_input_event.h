#pragma once

#include <string>

#include "engine/core/input_event.h"

namespace engine {

/// Typed text while text input is on (see TextInput), after the keyboard layout and any input
/// method composed it: what a text field inserts.
class TextInputEvent : public InputEvent {
public:
    /// UTF-8.
    std::string text;
};

}  // namespace engine

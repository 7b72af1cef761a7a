#pragma once

#include <cstdint>

#include "engine/input/mouse_event.h"

namespace engine {

/// Mouse buttons. The wheel's four directions come as buttons too: each notch is a press
/// followed at once by a release.
enum class MouseButton : int {
    NONE = 0,
    LEFT = 1,
    MIDDLE = 2,
    RIGHT = 3,
    X1 = 4,
    X2 = 5,
    WHEEL_UP = 6,
    WHEEL_DOWN = 7,
    WHEEL_LEFT = 8,
    WHEEL_RIGHT = 9,
};

/// The bit of a held button in a button mask (left is bit 0).
constexpr uint32_t mouse_button_bit(MouseButton button) {
    return button == MouseButton::NONE ? 0u : 1u << (static_cast<int>(button) - 1);
}

constexpr bool is_wheel(MouseButton button) {
    return button >= MouseButton::WHEEL_UP && button <= MouseButton::WHEEL_RIGHT;
}

class MouseButtonEvent : public MouseEvent {
public:
    MouseButton button = MouseButton::NONE;
    bool pressed = false;
    /// The second press of a double click.
    bool double_click = false;
    /// For the wheel: how far it turned, in notches (touchpads scroll by fractions); 1 otherwise.
    float factor = 1.0f;
};

}  // namespace engine

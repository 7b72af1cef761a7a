#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/input_event.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"

namespace engine {

/// One physical input that triggers an action: a key (with the modifiers it needs), a mouse
/// button, a controller button, or one direction of a controller axis.
struct InputBinding {
    enum class Kind { KEY, MOUSE_BUTTON, CONTROLLER_BUTTON, CONTROLLER_AXIS };
    /// A controller binding that answers to every connected controller.
    static constexpr int ANY_DEVICE = -1;

    Kind kind = Kind::KEY;
    /// The keycode, mouse button, controller button or controller axis.
    int code = 0;
    /// Keys: the modifiers that must be held for the press (more may be held).
    uint16_t modifiers = KEY_MOD_NONE;
    /// Axes: +1 for the positive half, -1 for the negative half.
    int axis_sign = 1;
    /// Controllers: which controller, or ANY_DEVICE.
    int device = ANY_DEVICE;

    static InputBinding key(SDL_Keycode keycode, uint16_t modifiers = KEY_MOD_NONE);
    static InputBinding mouse_button(MouseButton button);
    static InputBinding controller_button(SDL_GameControllerButton button, int device = ANY_DEVICE);
    static InputBinding controller_axis(SDL_GameControllerAxis axis, int sign,
                                        int device = ANY_DEVICE);

    bool operator==(const InputBinding&) const = default;

    /// How strongly `event` drives this binding (0..1, 0 for a release or the axis's other half),
    /// or nothing when the event is about another input. A key pressed without the binding's
    /// modifiers is another input; its release is not, so letting go of Alt before Enter still
    /// releases an Alt+Enter binding.
    std::optional<float> match(const InputEvent& event) const;

    /// For logs and the settings screen, e.g. "Alt+Return", "Mouse 3", "Pad a", "Pad -leftx".
    std::string describe() const;
};

}  // namespace engine

/*
 * Builds bindings for keys, mouse buttons, controller buttons and axis halves, tests events
 * against them and names them in text. The kind decides what the shared code number means, so
 * matching first casts the event to the class that belongs to the kind, then compares the number.
 * An empty result means the event concerns some other input, while 0 means this input is at rest
 * or was let go, and callers have to keep the two apart.
 */
#include "engine/input/input_binding.h"

#include <SDL_keyboard.h>

#include <algorithm>

#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"

namespace engine {

InputBinding InputBinding::key(SDL_Keycode keycode, uint16_t modifiers) {
    InputBinding b;
    b.kind = Kind::KEY;
    b.code = keycode;
    b.modifiers = modifiers;
    return b;
}

InputBinding InputBinding::mouse_button(MouseButton button) {
    InputBinding b;
    b.kind = Kind::MOUSE_BUTTON;
    b.code = static_cast<int>(button);
    return b;
}

InputBinding InputBinding::controller_button(SDL_GameControllerButton button, int device) {
    InputBinding b;
    b.kind = Kind::CONTROLLER_BUTTON;
    b.code = button;
    b.device = device;
    return b;
}

InputBinding InputBinding::controller_axis(SDL_GameControllerAxis axis, int sign, int device) {
    InputBinding b;
    b.kind = Kind::CONTROLLER_AXIS;
    b.code = axis;
    // Reduced to -1 or +1 (0 counts as +1), because matching multiplies by it and equality
    // compares it: signs 1 and 5 must give equal bindings.
    b.axis_sign = sign < 0 ? -1 : 1;
    b.device = device;
    return b;
}

std::optional<float> InputBinding::match(const InputEvent& event) const {
    switch (kind) {
        case Kind::KEY: {
            auto* e = dynamic_cast<const KeyEvent*>(&event);
            if (!e || e->keycode != code) return std::nullopt;
            if (!e->pressed) return 0.0f;
            if (!e->has_modifiers(modifiers)) return std::nullopt;
            // Repeats of a held key end here too and give 1 again, since echo is not looked at.
            return 1.0f;
        }
        case Kind::MOUSE_BUTTON: {
            auto* e = dynamic_cast<const MouseButtonEvent*>(&event);
            if (!e || static_cast<int>(e->button) != code) return std::nullopt;
            return e->pressed ? 1.0f : 0.0f;
        }
        case Kind::CONTROLLER_BUTTON: {
            auto* e = dynamic_cast<const ControllerButtonEvent*>(&event);
            if (!e || e->button != code || (device != ANY_DEVICE && e->device != device)) {
                return std::nullopt;
            }
            return e->pressed ? 1.0f : 0.0f;
        }
        case Kind::CONTROLLER_AXIS: {
            auto* e = dynamic_cast<const ControllerAxisEvent*>(&event);
            if (!e || e->axis != code || (device != ANY_DEVICE && e->device != device)) {
                return std::nullopt;
            }
            // Turns the bound half into 0..1 and flattens the other to 0. A value of -0.6 gives
            // 0.6 for sign -1, while for sign +1 it is clamped to 0, which tells that binding the
            // stick has left its side.
            return std::clamp(e->value * static_cast<float>(axis_sign), 0.0f, 1.0f);
        }
    }
    return std::nullopt;
}

std::string InputBinding::describe() const {
    switch (kind) {
        case Kind::KEY: {
            std::string out;
            if (modifiers & KEY_MOD_CTRL) out += "Ctrl+";
            if (modifiers & KEY_MOD_ALT) out += "Alt+";
            if (modifiers & KEY_MOD_SHIFT) out += "Shift+";
            if (modifiers & KEY_MOD_META) out += "Meta+";
            const char* name = SDL_GetKeyName(code);
            // SDL gives an empty string for a key without a name, so the text is tested as well as
            // the pointer.
            return out + (name && *name ? name : "Key " + std::to_string(code));
        }
        case Kind::MOUSE_BUTTON:
            return "Mouse " + std::to_string(code);
        case Kind::CONTROLLER_BUTTON: {
            const char* name =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code));
            return std::string("Pad ") + (name ? name : std::to_string(code));
        }
        case Kind::CONTROLLER_AXIS: {
            const char* name =
                SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(code));
            return std::string("Pad ") + (axis_sign < 0 ? "-" : "+") +
                   (name ? name : std::to_string(code));
        }
    }
    return "?";
}

}  // namespace engine

#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

#include "engine/core/input_event.h"

namespace engine {

/// Modifier keys held with a key or required by a key binding, as a bit set.
enum KeyModifier : uint16_t {
    KEY_MOD_NONE = 0,
    KEY_MOD_SHIFT = 1 << 0,
    KEY_MOD_CTRL = 1 << 1,
    KEY_MOD_ALT = 1 << 2,
    KEY_MOD_META = 1 << 3,
};

/// A key went down, came up, or repeats while held (`echo`).
class KeyEvent : public InputEvent {
public:
    /// The key by the layout's meaning (SDLK_a is the key that types "a").
    SDL_Keycode keycode = SDLK_UNKNOWN;
    /// The key by its place on the keyboard, whatever the layout.
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    bool pressed = false;
    /// A repeat sent while the key is held, not a new press.
    bool echo = false;
    uint16_t modifiers = KEY_MOD_NONE;

    bool has_modifiers(uint16_t mask) const { return (modifiers & mask) == mask; }
};

}  // namespace engine

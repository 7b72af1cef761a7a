/*
 * Builds SDL_Event values one kind at a time and, through Feed, runs them into an engine Input.
 * The builders start from a zeroed event and fill in the fields named by their arguments, so a
 * field they leave alone reads as zero. They hold no state; Feed does, since its translator and
 * input carry over from call to call.
 */
#pragma once
// SDL events filled in by hand, as the platform would send them, for tests with no devices.

#include <SDL_events.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/sdl_event_translator.h"

namespace sdl_events {

// SDL tells press from release twice, in the type and in the state, so both are set from the same
// flag and cannot disagree.
inline SDL_Event key(SDL_Keycode sym, bool down, uint16_t mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event mouse_button(Uint8 button, bool down, int x = 0, int y = 0, Uint8 clicks = 1,
                              Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Position and movement are given separately and not checked against each other; state is the mask
// of buttons held during the move.
inline SDL_Event motion(int x, int y, int dx, int dy, Uint32 state = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.state = state;
    e.motion.which = which;
    return e;
}

inline SDL_Event wheel(float x, float y, int mouse_x = 0, int mouse_y = 0,
                       Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    // The whole-number fields are cut toward zero: 0.5 gives x = 0 beside preciseX = 0.5, so a
    // part of a notch shows only in the precise fields.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    e.wheel.mouseX = mouse_x;
    e.wheel.mouseY = mouse_y;
    return e;
}

// Positions and movements are fractions of the window, not pixels. The default touch id is an
// ordinary device, distinct from SDL_MOUSE_TOUCHID.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0,
                        SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    e.tfinger.pressure = 1.0f;
    return e;
}

inline SDL_Event pad_button(SDL_GameControllerButton button, bool down, SDL_JoystickID which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

/// `value` -1..1, as SDL's signed 16-bit axis.
inline SDL_Event pad_axis(SDL_GameControllerAxis axis, float value, SDL_JoystickID which = 0) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(axis);
    // Rounds to the nearest step: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384. Values must
    // stay within -1..1 to fit in 16 bits.
    e.caxis.value = static_cast<Sint16>(std::lround(value * 32767.0f));
    return e;
}

inline SDL_Event pad_device(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

/// The app's loop in small: translate, then update the input state.
struct Feed {
    // Use one Feed for a whole sequence of events, so that finger indices and held input last
    // between calls.
    engine::SdlEventTranslator translator;
    engine::Input input;

    std::vector<std::unique_ptr<engine::InputEvent>> operator()(const SDL_Event& sdl) {
        auto events = translator.translate(sdl);
        // Events are handled in list order, so a wheel's press reaches the input before its
        // release. The input only borrows them; the caller then gets the list.
        for (auto& e : events) input.handle_event(*e);
        return events;
    }
};

}  // namespace sdl_events

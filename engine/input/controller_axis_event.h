#pragma once

#include <SDL_gamecontroller.h>

#include "engine/core/input_event.h"

namespace engine {

class ControllerAxisEvent : public InputEvent {
public:
    int device = 0;
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    /// -1..1 for the sticks (y grows downward), 0..1 for the triggers.
    float value = 0.0f;

    bool is_stick() const {
        return axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY ||
               axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    }
};

}  // namespace engine

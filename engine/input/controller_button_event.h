#pragma once

#include <SDL_gamecontroller.h>

#include "engine/core/input_event.h"

namespace engine {

class ControllerButtonEvent : public InputEvent {
public:
    /// The controller's id while it stays connected (SDL's joystick instance id).
    int device = 0;
    SDL_GameControllerButton button = SDL_CONTROLLER_BUTTON_INVALID;
    bool pressed = false;
};

}  // namespace engine

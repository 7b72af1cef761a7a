/*
 * Translates SDL events into the life-cycle signals, one signal per event at most, and reports
 * whether the event was used.
 */
#include "engine/io/app_lifecycle.h"

namespace engine {

bool AppLifecycle::handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Both causes raise the same signal, so a listener cannot tell a closed window from a
            // system shutdown.
            close_requested.emit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            going_to_background.emit();
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            back_in_foreground.emit();
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focus_lost.emit();
                return true;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focus_gained.emit();
                return true;
            }
            // Other window events, such as a resize, stay unclaimed for the caller.
            return false;
        default:
            return false;
    }
}

}  // namespace engine

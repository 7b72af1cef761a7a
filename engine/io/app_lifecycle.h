#pragma once
// The application's life-cycle, raised from SDL events by the main loop: the moments at which
// the game pauses, saves, or quits.

#include <SDL_events.h>

#include "engine/core/signal.h"

namespace engine {

class AppLifecycle {
public:
    /// The window lost or regained the keyboard focus (another program came to the front).
    Signal<> focus_lost;
    Signal<> focus_gained;
    /// The system is about to put the app in the background, where a phone may end it without
    /// warning: the last moment to save.
    Signal<> going_to_background;
    Signal<> back_in_foreground;
    /// The user or the system asked the app to quit (window close button, Alt+F4, shutdown).
    Signal<> close_requested;

    /// Raises the signal an event stands for; true when the event was one of them.
    bool handle_event(const SDL_Event& event);
};

}  // namespace engine

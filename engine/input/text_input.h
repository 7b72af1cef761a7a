#pragma once

#include <SDL_video.h>

#include "engine/core/math.h"

namespace engine {

/// Switching typed text on and off. While it is on, keys also arrive as TextInputEvents and
/// phones show their on-screen keyboard. Desktop SDL turns it on when the window opens, so the
/// app turns it off at start-up and text fields turn it on while they have the focus.
class TextInput {
public:
    static void start();
    /// `area`, in window coordinates, is where the text goes, so an input method's candidate
    /// list or the on-screen keyboard keeps clear of it.
    static void start(const Rect2& area);
    static void stop();
    static bool is_active();

    /// The platform has an on-screen keyboard (phones, tablets).
    static bool has_screen_keyboard();
    static bool is_screen_keyboard_shown(SDL_Window* window);
};

}  // namespace engine

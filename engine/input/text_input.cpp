/*
 * Thin wrappers over SDL's text input, whose on/off state is held by SDL and not here.
 */
#include "engine/input/text_input.h"

#include <SDL_keyboard.h>

#include <cmath>

namespace engine {

void TextInput::start() {
    SDL_StartTextInput();
}

void TextInput::start(const Rect2& area) {
    SDL_Rect rect{static_cast<int>(std::lround(area.position.x)),
                  static_cast<int>(std::lround(area.position.y)),
                  static_cast<int>(std::lround(area.size.x)),
                  static_cast<int>(std::lround(area.size.y))};
    // Set before input starts, so the area is known once a keyboard opens. Edges round to the
    // nearest whole unit: 10.5 becomes 11.
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void TextInput::stop() {
    SDL_StopTextInput();
}

bool TextInput::is_active() {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

bool TextInput::has_screen_keyboard() {
    return SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

bool TextInput::is_screen_keyboard_shown(SDL_Window* window) {
    // A null window reads as no keyboard and never reaches SDL.
    return window && SDL_IsScreenKeyboardShown(window) == SDL_TRUE;
}

}  // namespace engine

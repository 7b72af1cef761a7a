/*
 * Copies text between SDL's clipboard and std::string.
 */
#include "engine/io/clipboard.h"

#include <SDL.h>

namespace engine {

std::string Clipboard::get_text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result = text;
    // SDL allocated the buffer, so SDL frees it, after the copy.
    SDL_free(text);
    return result;
}

bool Clipboard::set_text(std::string_view text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    // The temporary string supplies the terminating null a view may lack.
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace engine

#include "engine/io/links.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

bool _starts_with_no_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Links::is_web_address(std::string_view url) {
    std::string_view rest;
    if (_starts_with_no_case(url, "https://")) {
        rest = url.substr(8);
    } else if (_starts_with_no_case(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    std::size_t host_end = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, host_end);
    if (host.empty()) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Links::open(std::string_view url) {
    if (!is_web_address(url)) {
        Log::warn("Refused to open [%s]: not a web address", url);
        return false;
    }
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::warn("Could not open [%s]: %s", url, SDL_GetError());
    return false;
}

}  // namespace engine

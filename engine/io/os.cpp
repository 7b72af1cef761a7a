#include "engine/io/os.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

std::string& platform_override() {
    static std::string name;
    return name;
}

}  // namespace

void Os::set_platform_override(std::string name) {
    platform_override() = std::move(name);
}

std::string Os::platform_name() {
    if (!platform_override().empty()) return platform_override();
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Mac OS X") == 0) return "macOS";
    return name;
}

bool Os::is_mobile() {
    std::string name = platform_name();
    return name == "Android" || name == "iOS";
}

bool Os::is_debug_build() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::optional<Vec2> Os::screen_size(int screen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(screen, &mode) != 0) return std::nullopt;
    return Vec2(static_cast<float>(mode.w), static_cast<float>(mode.h));
}

std::optional<Rect2> Os::usable_screen_area(int screen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(screen, &area) != 0) return std::nullopt;
    return Rect2(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                 static_cast<float>(area.h));
}

// SDL 2 has no query for display cut-outs or system bars; desktop windows have none, and a
// phone build that needs them reads them from its own platform glue.
Insets Os::safe_area_insets() {
    return {};
}

bool Os::has_touch_screen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

}  // namespace engine

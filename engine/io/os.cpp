#include "engine/io/os.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

/// The platform's name and whether it is a phone's, found once: the game asks every frame.
struct Platform {
    std::string name;
    bool mobile = false;
};

std::string native_platform_name() {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Mac OS X") == 0) return "macOS";
    return name;
}

Platform describe(std::string name) {
    const bool mobile = name == "Android" || name == "iOS";
    return {std::move(name), mobile};
}

Platform& platform() {
    static Platform p = describe(native_platform_name());
    return p;
}

}  // namespace

void Os::set_platform_override(std::string name) {
    platform() = describe(name.empty() ? native_platform_name() : std::move(name));
}

std::string Os::platform_name() {
    return platform().name;
}

bool Os::is_mobile() {
    return platform().mobile;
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

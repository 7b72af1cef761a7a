#pragma once
// Facts about the machine the game runs on. The display queries need SDL's video subsystem and
// answer nothing without it.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// Margins of the screen that system bars or a display notch cover, in pixels.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    constexpr bool operator==(const Insets&) const = default;
};

class Os {
public:
    /// "Linux", "Windows", "macOS", "Android", "iOS", or the system's own name for any other.
    static std::string platform_name();
    /// Makes `platform_name` answer `name` until cleared with "": lets a test run the phone and
    /// tablet paths on a desktop.
    static void set_platform_override(std::string name);
    /// Phones and tablets: Android and iOS.
    static bool is_mobile();
    /// Whether the engine was built without optimised-release settings (NDEBUG unset).
    static bool is_debug_build();
    /// The pixel size of the screen showing the window (the first screen without one).
    static std::optional<Vec2> screen_size(int screen = 0);
    /// The part of that screen not taken by task bars, docks and menus.
    static std::optional<Rect2> usable_screen_area(int screen = 0);
    /// Zero on desktop systems, where nothing covers the window's content.
    static Insets safe_area_insets();
    static bool has_touch_screen();
};

}  // namespace engine

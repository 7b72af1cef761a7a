/*
 * Looks a preset up in the service's colour fields at each call, so a changed field shows at the
 * next lookup.
 */
#include "game/services/colors.h"

namespace game {

engine::Color Colors::get_color(PRESETS preset) const {
    switch (preset) {
        case PRESETS::POSITIVE:
            return color_positive;
        case PRESETS::NEGATIVE:
            return color_negative;
        case PRESETS::SETTINGS:
            return color_settings;
        case PRESETS::ORANGE:
            return color_orange;
        case PRESETS::PURPLE:
            return color_purple;
        case PRESETS::YELLOW:
            return color_yellow;
        case PRESETS::DARK:
            return color_dark;
        case PRESETS::GRAY:
            return color_gray;
    }
    // Reached when a stored number outside 0 to 7, such as 12, was cast to a preset.
    return engine::Color::white();
}

}  // namespace game

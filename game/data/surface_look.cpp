/*
 * Turns a texture text into a look with a listed pattern and either both colours or neither.
 */
#include "game/data/surface_look.h"

#include <algorithm>

namespace game {

std::optional<SurfaceLook> SurfaceLook::parse(std::string_view text) {
    SurfaceLook look;
    if (text.empty()) return look;
    const size_t first = text.find(':');
    // Without a colon, first is npos and substr takes the whole text as the pattern.
    look.pattern = std::string(text.substr(0, first));
    if (std::find(PATTERNS.begin(), PATTERNS.end(), look.pattern) == PATTERNS.end())
        return std::nullopt;
    if (first == std::string_view::npos) return look;
    const std::string_view colors = text.substr(first + 1);
    const size_t second = colors.find(':');
    // One colour alone is refused: "dots:#ffffff" ends here.
    if (second == std::string_view::npos) return std::nullopt;
    look.base = engine::Color::from_hex(colors.substr(0, second));
    look.detail = engine::Color::from_hex(colors.substr(second + 1));
    if (!look.base || !look.detail) return std::nullopt;
    return look;
}

}  // namespace game

#pragma once
// How a cloth, a frame or a floor cosmetic covers its surface: a pattern drawn over the surface's
// base colour in a detail colour. A cosmetic's `texture` names it as "PATTERN" (the surface keeps
// its own colours) or "PATTERN:#base:#detail".

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct SurfaceLook {
    static constexpr std::array<const char*, 6> PATTERNS = {"plain",    "stripes", "checks",
                                                            "diamonds", "dots",    "planks"};

    /// A plain look for an empty text; nothing when the text names no pattern or holds a colour
    /// that does not read.
    static std::optional<SurfaceLook> parse(std::string_view text);

    std::string pattern = "plain";
    std::optional<engine::Color> base;
    std::optional<engine::Color> detail;

    bool operator==(const SurfaceLook&) const = default;
};

}  // namespace game

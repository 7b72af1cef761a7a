#pragma once
// The shop's colours and decorations for the season the equipped bar cosmetic gives: plain,
// Halloween (asked first) or Christmas. The shop takes it once, when the game scene that holds
// it starts; a cosmetic equipped later shows from the next game scene on.

#include "engine/core/math.h"

#include <string>

namespace game {

struct ShopLook {
    enum class Season { PLAIN, HALLOWEEN, CHRISTMAS };

    /// From the equipped bar cosmetic.
    static Season equipped_season();
    static ShopLook for_season(Season season);

    // The plain look; the seasons change some of it.
    Season season = Season::PLAIN;
    engine::Color wall = engine::Color::from_rgba8(0x3b, 0x2a, 0x3f);
    engine::Color wall_stripe = engine::Color::from_rgba8(0x45, 0x32, 0x4a);
    engine::Color wainscot = engine::Color::from_rgba8(0x2c, 0x1f, 0x2c);
    engine::Color floor = engine::Color::from_rgba8(0x5b, 0x3b, 0x2a);
    engine::Color floor_line = engine::Color::from_rgba8(0x4a, 0x2f, 0x22);
    /// The floor cosmetic's pattern, drawn in `floor_line` over `floor`.
    std::string floor_pattern = "planks";
    engine::Color wood = engine::Color::from_rgba8(0x8c, 0x55, 0x32);
    engine::Color wood_top = engine::Color::from_rgba8(0xb9, 0x7a, 0x48);
    engine::Color wood_dark = engine::Color::from_rgba8(0x5e, 0x37, 0x22);
    /// The ceiling lamps' shades, and the light they throw.
    engine::Color lamp_shade = engine::Color::from_rgba8(0x2f, 0x4d, 0x3c);
    engine::Color lamp_light{1.0f, 0.85f, 0.5f, 0.16f};
    /// The glow over the counter.
    engine::Color counter_light{1.0f, 0.86f, 0.55f, 0.12f};
    /// Laid over the set posters.
    engine::Color poster_tint = engine::Color::white();
    /// The bars' bottles take their hues from here.
    float bottle_hue = 0.0f;
    float bottle_saturation = 0.55f;
    /// Motes drifting in the lamps' light; snow falling and lying on the counter in its stead.
    bool dust = true;
    engine::Color dust_color{1.0f, 0.93f, 0.75f, 0.5f};
    bool snow = false;
    bool cobwebs = false;
};

}  // namespace game

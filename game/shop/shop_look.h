#pragma once
// The shop's colours and decorations for the season the equipped bar cosmetic gives: plain,
// Halloween (asked first) or Christmas. The shop takes it once, when the game scene that holds
// it starts; a cosmetic equipped later shows from the next game scene on.

#include "engine/core/math.h"

namespace game {

struct ShopLook {
    enum class Season { PLAIN, HALLOWEEN, CHRISTMAS };

    /// From the equipped bar cosmetic.
    static Season equipped_season();
    static ShopLook for_season(Season season);

    Season season = Season::PLAIN;
    engine::Color wall;
    engine::Color wall_stripe;
    engine::Color wainscot;
    engine::Color floor;
    engine::Color floor_line;
    engine::Color wood;
    engine::Color wood_top;
    engine::Color wood_dark;
    /// The ceiling lamps' shades, and the light they throw.
    engine::Color lamp_shade;
    engine::Color lamp_light;
    /// The glow over the counter.
    engine::Color counter_light;
    /// Laid over the set posters.
    engine::Color poster_tint;
    /// The bars' bottles take their hues from here.
    float bottle_hue = 0.0f;
    float bottle_saturation = 0.55f;
    /// Motes drifting in the lamps' light; snow falling and lying on the counter in its stead.
    bool dust = true;
    engine::Color dust_color;
    bool snow = false;
    bool cobwebs = false;
};

}  // namespace game

/*
 * Picks the season from the equipped cosmetics and builds the matching set of colours and
 * decorations. for_season() starts from the plain defaults in the struct and overwrites just what
 * a season changes, so a field left out of a case keeps its plain value.
 */
#include "game/shop/shop_look.h"

#include "game/services/customization_manager.h"

namespace game {

using engine::Color;

ShopLook::Season ShopLook::equipped_season() {
    const CustomizationManager& looks = CustomizationManager::get();
    if (looks.is_halloween_applied()) return Season::HALLOWEEN;
    if (looks.is_christmas_applied()) return Season::CHRISTMAS;
    return Season::PLAIN;
}

ShopLook ShopLook::for_season(Season season) {
    ShopLook look;
    look.season = season;
    switch (season) {
        // Nothing to change: the member initialisers are the plain look.
        case Season::PLAIN:
            break;
        case Season::HALLOWEEN:
            // A cold blue-grey night: pale moonlit lamps, dark wood, cobwebs and grey dust.
            look.wall = Color::from_rgba8(0x2a, 0x30, 0x46);
            look.wall_stripe = Color::from_rgba8(0x32, 0x39, 0x52);
            look.wainscot = Color::from_rgba8(0x1d, 0x1f, 0x2c);
            look.floor = Color::from_rgba8(0x3a, 0x34, 0x3e);
            look.floor_line = Color::from_rgba8(0x2e, 0x29, 0x33);
            look.wood = Color::from_rgba8(0x4e, 0x3b, 0x4a);
            look.wood_top = Color::from_rgba8(0x6f, 0x56, 0x6a);
            look.wood_dark = Color::from_rgba8(0x2b, 0x20, 0x2a);
            look.lamp_shade = Color::from_rgba8(0x28, 0x27, 0x28);
            look.lamp_light = Color(0.75f, 0.81f, 0.95f, 0.14f);
            look.counter_light = Color(0.75f, 0.81f, 0.95f, 0.12f);
            // The result is dereferenced without a check, so the literal has to be one that
            // from_hex() can read.
            look.poster_tint = *Color::from_hex("#b3d2ff");
            look.bottle_hue = 0.25f;
            look.bottle_saturation = 0.7f;
            // Motes are on by default, so this case needs to give their colour alone.
            look.dust_color = Color(0.93f, 0.95f, 0.99f, 0.45f);
            look.cobwebs = true;
            break;
        // The floor, its lines, `wood` and `wood_top` keep their plain colours here, and so do the
        // bottles.
        case Season::CHRISTMAS:
            // A warm red room, dark green trim, snow falling and lying on the counter.
            look.wall = Color::from_rgba8(0x6e, 0x2c, 0x39);
            look.wall_stripe = Color::from_rgba8(0x7a, 0x33, 0x41);
            look.wainscot = Color::from_rgba8(0x1f, 0x3d, 0x2c);
            look.wood_dark = Color::from_rgba8(0x3b, 0x28, 0x14);
            look.lamp_shade = Color::from_rgba8(0x1f, 0x4a, 0x2e);
            look.lamp_light = Color(0.88f, 0.81f, 0.57f, 0.16f);
            look.counter_light = Color(0.88f, 0.81f, 0.57f, 0.14f);
            look.poster_tint = *Color::from_hex("#ffbbc2");
            // Dust is on by default and has to be switched off, or motes would drift among the
            // snow.
            look.dust = false;
            look.snow = true;
            break;
    }
    return look;
}

}  // namespace game

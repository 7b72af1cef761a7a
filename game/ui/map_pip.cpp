#include "game/ui/map_pip.h"

#include "engine/render/renderer.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;

MapPip::MapPip() : engine::Control("MapPip") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void MapPip::set_cocktail() {
    has_cocktail = true;
    place_icons();
}

void MapPip::set_snack() {
    has_snack = true;
    place_icons();
}

void MapPip::place_icons() {
    bool both = has_cocktail && has_snack;
    cocktail_x = both ? COCKTAIL_X : 0.0f;
    snack_x = both ? SNACK_X : 0.0f;
}

void MapPip::draw_control(engine::Renderer& renderer) {
    renderer.draw_circle({0, 2}, RADIUS, Color(0, 0, 0, 0.35f));
    renderer.draw_circle({}, RADIUS, Color::from_rgba8(0xe9, 0xe4, 0xd6));
    // What the round brings stands above the pip; the new cubes below it.
    if (has_cocktail)
        TableText::draw_centered(renderer, "🍹", {cocktail_x, -RADIUS - 14.0f}, 16, Color::white());
    if (has_snack)
        TableText::draw_centered(renderer, "🍢", {snack_x, -RADIUS - 14.0f}, 16, Color::white());
    if (cursed_balls > 0)
        TableText::draw_centered(renderer, cursed_balls == 1 ? "🎲" : "🎲🎲", {0, RADIUS + 14.0f}, 14,
                                 Color::white());
}

}  // namespace game

/*
 * Draws a round's dot and the marks round it, and reports the boxes those marks fill. Drawing and
 * `mark_rects` take their centres from the same helpers, so a mark moved in one moves in the
 * other. The map sets the flags first and the mark size afterwards, since the size depends on what
 * neighbouring pips carry.
 */
#include "game/ui/map_pip.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

Rect2 square(Vec2 centre, float side) {
    return {centre - Vec2{side, side} * 0.5f, {side, side}};
}

}  // namespace

MapPip::MapPip() : engine::Control("MapPip") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void MapPip::set_cocktail() {
    has_cocktail = true;
}

void MapPip::set_snack() {
    has_snack = true;
}

std::pair<Vec2, Vec2> MapPip::ticket_centres() const {
    const float y = -MARK_CLEARANCE - mark_size * 0.5f;
    // Half a mark plus 1 keeps a gap of 2 between paired tickets: at size 24 the centres stand at
    // -13 and 13. A lone ticket stays centred.
    const float apart = has_cocktail && has_snack ? mark_size * 0.5f + 1.0f : 0.0f;
    return {{-apart, y}, {apart, y}};
}

std::vector<Rect2> MapPip::mark_rects() const {
    std::vector<Rect2> out;
    auto [cocktail, snack] = ticket_centres();
    if (has_cocktail) out.push_back(square(cocktail, mark_size));
    if (has_snack) out.push_back(square(snack, mark_size));
    if (cursed_balls > 0) {
        Rect2 cubes = square(cubes_centre(), mark_size);
        if (cursed_balls == 2) {
            const Vec2 fan = cube_fan();
            // The box grows by the fan on both sides: at size 24 it is 33.6 wide, which matches
            // the 0.7 of `cubes_reach`.
            cubes = {cubes.position - fan, cubes.size + fan * 2.0f};
        }
        out.push_back(cubes);
    }
    return out;
}

void MapPip::draw_control(engine::Renderer& renderer) {
    renderer.draw_circle({0, 2}, RADIUS, Color(0, 0, 0, 0.35f));
    renderer.draw_circle({}, RADIUS, Color::from_rgba8(0xe9, 0xe4, 0xd6));
    // The font takes whole sizes, so a glyph may differ slightly from its box, which keeps the
    // fraction.
    const int font = static_cast<int>(std::lround(mark_size));
    auto [cocktail, snack] = ticket_centres();
    if (has_cocktail) TableText::draw_centered(renderer, "🍹", cocktail, font, Color::white());
    if (has_snack) TableText::draw_centered(renderer, "🍢", snack, font, Color::white());
    if (cursed_balls == 1)
        TableText::draw_centered(renderer, "🎲", cubes_centre(), font, Color::white());
    if (cursed_balls == 2) {
        // A pair, the back one a little up and left.
        const Vec2 fan = cube_fan();
        TableText::draw_centered(renderer, "🎲", cubes_centre() - fan, font, Color::white());
        TableText::draw_centered(renderer, "🎲", cubes_centre() + fan, font, Color::white());
    }
}

}  // namespace game

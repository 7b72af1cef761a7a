/*
 * Paints one of three pictures chosen by `look`, with the circles sized from the control's smaller
 * side. `show` sets the picture and restarts the turn, `process` advances `angle`, and
 * `draw_control` reads both without changing them.
 */
#include "game/progression/leaderboard_mark.h"

#include <numbers>

#include "engine/render/renderer.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;

LeaderboardMark::LeaderboardMark() : engine::Control("LeaderboardMark") {
    set_custom_minimum_size(SIZE);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    // It turns inside popups, which pause the game.
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void LeaderboardMark::show(Look new_look) {
    look = new_look;
    angle = 0.0f;
}

void LeaderboardMark::process(double delta) {
    // A hidden spinner stands still. The angle wraps at a full turn, so it stays small enough for
    // a float to add tiny steps exactly enough.
    if (look == Look::SPINNER && is_visible_in_tree())
        angle = std::fmod(angle + TURN_RATE * static_cast<float>(delta),
                          2.0f * std::numbers::pi_v<float>);
}

void LeaderboardMark::draw_control(engine::Renderer& renderer) {
    const engine::Vec2 size = get_size();
    const engine::Vec2 center = size * 0.5f;
    // At 40 by 40 the radius is 16: the ring fills 12 to 16, and the arc, 4 wide around 14, covers
    // the same band.
    const float radius = std::min(size.x, size.y) * 0.4f;
    switch (look) {
        case Look::SPINNER:
            renderer.draw_ring(center, radius - 4.0f, radius, Color(1.0f, 1.0f, 1.0f, 0.2f));
            renderer.draw_arc(center, radius - 2.0f, angle, angle + 1.8f, 4.0f, Color::white());
            break;
        case Look::YES:
            renderer.draw_circle(center, radius, Color::from_rgba8(0x4c, 0xb8, 0x5a));
            TableText::draw_centered(renderer, "🏆", center, 18, Color::white());
            break;
        case Look::NO:
            renderer.draw_circle(center, radius, Color::from_rgba8(0x6e, 0x6e, 0x78));
            TableText::draw_centered(renderer, "🏆", center, 18, Color(1.0f, 1.0f, 1.0f, 0.45f));
            // Each end is 0.7 * sqrt(2), about 0.99, of the radius from the centre, so the stroke
            // stops at the circle's edge.
            renderer.draw_line(center + engine::Vec2{-radius, radius} * 0.7f,
                               center + engine::Vec2{radius, -radius} * 0.7f,
                               Color::from_rgba8(0xe0, 0x4a, 0x4a), 4.0f);
            break;
    }
}

}  // namespace game

/*
 * Draws a fading backdrop for a result, golden rays for a win and red bands for a loss. `play`
 * resets the clock and shows the control, `process` derives the strength from the clock, and
 * drawing scales its opacities by that strength. `stop` hides it at once, without fading out.
 */
#include "game/ui/result_fade.h"

#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color WIN_LIGHT = Color::from_rgba8(0xff, 0xd2, 0x6a);
const Color LOSE_DUSK = Color::from_rgba8(0x8a, 0x12, 0x22);
constexpr float RAY_TURN = 0.25f;

}  // namespace

ResultFade::ResultFade() : engine::Control("ResultFade") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    hide();
}

void ResultFade::play(bool is_won) {
    won = is_won;
    strength = 0.0;
    clock = 0.0;
    show();
}

void ResultFade::stop() {
    hide();
}

void ResultFade::process(double delta) {
    if (!is_visible()) return;
    clock += delta;
    // Reaches half strength at 0.225 seconds and holds at 1 from 0.45 on, while the clock runs on
    // to drive the rays and the breathing.
    strength = std::min(1.0, clock / FADE_IN);
}

void ResultFade::draw_control(engine::Renderer& r) {
    const Vec2 size = get_size();
    const Vec2 centre{size.x * 0.5f, size.y * 0.3f};
    const float a = static_cast<float>(strength);
    if (won) {
        // Rays turning behind the title, and a breathing light under them.
        const float breath = 0.8f + 0.2f * static_cast<float>(std::sin(clock * 2.5));
        const float reach = std::max(size.x, size.y);
        const float turn = static_cast<float>(clock) * RAY_TURN;
        for (int i = 0; i < RAYS; ++i) {
            // Twelve rays stand 30 degrees apart, each 0.18 radians wide, and take about 25
            // seconds for a full turn.
            const float at = turn + static_cast<float>(i) * engine::TAU / RAYS;
            const Vec2 tri[3] = {centre, centre + Vec2::from_angle(at - 0.09f) * reach,
                                 centre + Vec2::from_angle(at + 0.09f) * reach};
            const Color colors[3] = {WIN_LIGHT.with_alpha(0.22f * a * breath),
                                     WIN_LIGHT.with_alpha(0.0f), WIN_LIGHT.with_alpha(0.0f)};
            r.draw_polygon_colors(tri, colors);
        }
        r.draw_circle(centre, 70.0f, WIN_LIGHT.with_alpha(0.12f * a * breath));
        return;
    }
    // Dusk: bands darkening toward the edges, closing in as it fades.
    constexpr int BANDS = 8;
    for (int i = 0; i < BANDS; ++i) {
        // At the start the bands lie stacked on the edge; at full strength they stand 7 apart, the
        // innermost 49 in. The line is 8 thick, so neighbours overlap by 1 and leave no gap.
        const float inset = static_cast<float>(i) * 7.0f * a;
        const engine::Rect2 band{{inset, inset}, size - Vec2{2.0f * inset, 2.0f * inset}};
        r.draw_rounded_rect_outline(band, 18.0f, LOSE_DUSK.with_alpha(0.09f * a), 8.0f);
    }
}

}  // namespace game

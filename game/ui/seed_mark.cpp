/*
 * Draws a round badge from plain shapes, with a sprout or a sparkle by its kind. Every measure is
 * a multiple of one unit taken from the control's size, so the mark scales as a whole.
 */
#include "game/ui/seed_mark.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color SEEDED = Color::from_rgba8(0x4f, 0xa8, 0x5c);
const Color CREATIVE = Color::from_rgba8(0xa8, 0x5c, 0xc8);
const Color INK = Color::from_rgba8(0xfb, 0xf4, 0xe2);

}  // namespace

SeedMark::SeedMark(Kind mark_kind, std::string name)
    : engine::Control(std::move(name)), kind(mark_kind) {
    // Lets the pointer reach whatever lies under the mark.
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void SeedMark::draw_control(engine::Renderer& r) {
    const Vec2 c = get_size() * 0.5f;
    // The smaller half keeps the circle inside a control that is not square: 44 by 60 gives a
    // radius of 22 and a unit of 2.
    const float radius = std::min(c.x, c.y);
    const float u = radius / 11.0f;  // drawn on a mark 22 units across
    const Color base = kind == Kind::SEEDED ? SEEDED : CREATIVE;
    r.draw_circle(c, radius, base.darkened(0.35f));
    // The smaller disc leaves a darker rim 1.5 units wide.
    r.draw_circle(c, radius - 1.5f * u, base);
    if (kind == Kind::SEEDED) {
        // A sprout: a stem out of a mound, a leaf to each side.
        r.draw_line(c + Vec2{0, 6} * u, c + Vec2{0, -3} * u, INK, 2.0f * u);
        const Vec2 left[4] = {c + Vec2{0, -1} * u, c + Vec2{-4, -1} * u, c + Vec2{-7, -5} * u,
                              c + Vec2{-3, -4.5f} * u};
        const Vec2 right[4] = {c + Vec2{0, -3} * u, c + Vec2{3, -7} * u, c + Vec2{7, -7.5f} * u,
                               c + Vec2{4, -3} * u};
        r.draw_polygon(left, INK);
        r.draw_polygon(right, INK);
        r.draw_rounded_rect({c + Vec2{-5, 5} * u, Vec2{10, 3} * u}, 1.5f * u, INK);
        return;
    }
    // A four-pointed sparkle.
    Vec2 star[8];
    for (int i = 0; i < 8; ++i) {
        const float reach = (i % 2 == 0 ? 7.5f : 2.2f) * u;
        // Starts straight up, as y grows downward, and turns 45 degrees a step. Even steps are the
        // long points at up, right, down and left.
        star[i] = c + Vec2::from_angle(-engine::PI * 0.5f + i * engine::PI * 0.25f) * reach;
    }
    r.draw_polygon(star, INK);
}

}  // namespace game

/*
 * Paints the figure from back to front, with each shape placed relative to the point given to
 * draw_body(), where negative y is up. process() runs the shared body animation and steps the hair
 * ornament, whose frame the drawing turns into an angle. The blinking, talking and clock values
 * used for the face come from NpcBody.
 */
#include "game/shop/girl_body.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <vector>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

struct Palette {
    Color dress, apron, hair, ornament;
};

Palette palette_for(GirlBody::Costume costume) {
    switch (costume) {
        case GirlBody::Costume::HALLOWEEN:
            return {Color::from_rgba8(0x3d, 0x2a, 0x55), Color::from_rgba8(0xf0, 0x8a, 0x24),
                    Color::from_rgba8(0x1d, 0x16, 0x22), Color::from_rgba8(0xf0, 0x8a, 0x24)};
        case GirlBody::Costume::CHRISTMAS:
            return {Color::from_rgba8(0xc2, 0x2f, 0x3a), Color::from_rgba8(0xfa, 0xf6, 0xf0),
                    Color::from_rgba8(0x6b, 0x3a, 0x22), Color::from_rgba8(0x2f, 0xae, 0x5c)};
        case GirlBody::Costume::PLAIN:
            break;
    }
    // PLAIN leaves the switch and lands here, as would a value outside the enum.
    return {Color::from_rgba8(0x2e, 0x8c, 0x86), Color::from_rgba8(0xfb, 0xf4, 0xe6),
            Color::from_rgba8(0x8a, 0x3d, 0x2b), Color::from_rgba8(0xff, 0xc9, 0x3c)};
}

const Color SKIN = Color::from_rgba8(0xf6, 0xd2, 0xb5);
const Color INK = Color::from_rgba8(0x2b, 0x1d, 0x22);

}  // namespace

GirlBody::GirlBody() : NpcBody("GirlBody") {}

void GirlBody::process(double delta) {
    animate(delta);
    frame_timer -= delta;
    if (frame_timer > 0.0) return;
    // Adding to the timer keeps the overshoot: at -0.03 it becomes 0.17, so late frames do not
    // slow the cycle.
    frame_timer += FRAME_TIME;
    frame = (frame + 1) % ORNAMENT_FRAMES;
    // The rest falls on frame 0, which then lasts 2.2 seconds; with three more frames of 0.2 a
    // full cycle takes 2.8.
    if (frame == 0) frame_timer += REST_TIME;
}

void GirlBody::draw_body(engine::Renderer& r, Vec2 at) {
    Palette p = palette_for(costume);
    Vec2 head = at + Vec2{0.0f, -196.0f};
    // Dress and apron, down behind the counter.
    Vec2 dress[4] = {at + Vec2{-62, -128}, at + Vec2{62, -128}, at + Vec2{86, 40},
                     at + Vec2{-86, 40}};
    r.draw_polygon(dress, p.dress);
    Vec2 apron[4] = {at + Vec2{-36, -92}, at + Vec2{36, -92}, at + Vec2{50, 40},
                     at + Vec2{-50, 40}};
    r.draw_polygon(apron, p.apron);
    // Straps join the apron's top corners to the dress's upper edge.
    r.draw_line(at + Vec2{-36, -92}, at + Vec2{-22, -128}, p.apron, 6.0f);
    r.draw_line(at + Vec2{36, -92}, at + Vec2{22, -128}, p.apron, 6.0f);
    // Arms reaching down to the counter.
    const float hand_x = HAND_REACH - HAND_RADIUS;
    // hand_x is 82, so the outer edge of each hand lies exactly at HAND_REACH, 95 from the middle.
    r.draw_line(at + Vec2{-58, -118}, at + Vec2{-hand_x, -10}, p.dress, 22.0f);
    r.draw_line(at + Vec2{58, -118}, at + Vec2{hand_x, -10}, p.dress, 22.0f);
    r.draw_circle(at + Vec2{-hand_x, -6}, HAND_RADIUS, SKIN);
    r.draw_circle(at + Vec2{hand_x, -6}, HAND_RADIUS, SKIN);
    r.draw_rect({at + Vec2{-12, -150}, {24, 26}}, SKIN);
    // Hair behind, head, fringe.
    r.draw_circle(head + Vec2{0, 6}, 60.0f, p.hair);
    r.draw_rounded_rect({head + Vec2{-60, 0}, {120, 78}}, 26.0f, p.hair);
    // The face's radius of 50 over the hair's 60 leaves a rim of hair showing.
    r.draw_circle(head, 50.0f, SKIN);
    // The fringe: a cap over the brow, its lower edge a gentle curve.
    std::vector<Vec2> cap;
    // Angles from PI to 2 PI cover the upper half, because y grows downwards: the points run from
    // (-53, 0) over (0, -53) to (53, 0).
    for (int i = 0; i <= 12; ++i) {
        float a = engine::PI + engine::PI * i / 12.0f;
        cap.push_back(head + Vec2::from_angle(a) * 53.0f);
    }
    // The lower edge runs back from right to left, so the outline closes without crossing itself.
    // It stands at -8 by the temples and rises to -18 in the middle.
    for (int i = 0; i <= 6; ++i) {
        float x = 53.0f - i * (106.0f / 6.0f);
        cap.push_back(head + Vec2{x, -8.0f - 10.0f * std::sin(engine::PI * i / 6.0f)});
    }
    r.draw_polygon(cap, p.hair);
    // The ornament: a star that turns through its frames.
    float turn = frame * engine::PI / (2.0f * ORNAMENT_FRAMES);
    Vec2 o = head + Vec2{34, -44};
    std::vector<Vec2> star;
    // Ten points 36 degrees apart alternate between two radii and form five tips. Each frame turns
    // the star by 22.5 degrees; frame 3 is at 67.5, close to the 72 at which the star looks the
    // same, so the return to frame 0 is a small step.
    for (int i = 0; i < 10; ++i)
        star.push_back(o + Vec2::from_angle(turn - engine::PI / 2 + i * engine::PI / 5) *
                               (i % 2 == 0 ? 15.0f : 6.5f));
    r.draw_polygon(star, p.ornament);
    // Face.
    Color cheek(0.95f, 0.55f, 0.55f, 0.45f);
    r.draw_circle(head + Vec2{-30, 14}, 9.0f, cheek);
    r.draw_circle(head + Vec2{30, 14}, 9.0f, cheek);
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye = head + Vec2{side * 19.0f, 0.0f};
        // A closed eye is a shallow curve that sags in the middle.
        if (blinking) {
            r.draw_arc(eye + Vec2{0, -2}, 7.0f, 0.3f, engine::PI - 0.3f, 3.0f, INK);
        } else {
            r.draw_circle(eye, 7.5f, INK);
            // The highlight sits at the upper left of both eyes and is not mirrored, as if lit
            // from one side.
            r.draw_circle(eye + Vec2{-2.5f, -2.5f}, 2.5f, Color::white());
        }
    }
    Vec2 mouth = head + Vec2{0, 24};
    // While talking the mouth cycles about every 0.35 seconds and is open for a little over half
    // of that, because the threshold lies below zero.
    if (talking && std::sin(clock * 18.0) > -0.2) {
        r.draw_circle(mouth, 7.0f, Color::from_rgba8(0x9e, 0x2b, 0x3a));
    } else {
        r.draw_arc(mouth + Vec2{0, -5}, 7.0f, 0.4f, engine::PI - 0.4f, 3.0f, INK);
    }
}

}  // namespace game

/*
 * Draws a skeleton from simple shapes around one anchor point, back to front, so that later parts
 * cover earlier ones. The inherited blinking, talking and clock values set the face and costume
 * picks the hat; all are read at each draw, so a change needs no further call.
 */
#include "game/shop/skeleton_body.h"

#include "engine/render/renderer.h"

#include <cmath>
#include <vector>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color BONE = Color::from_rgba8(0xee, 0xe8, 0xd8);
const Color SHADE = Color::from_rgba8(0xc9, 0xc1, 0xac);
const Color INK = Color::from_rgba8(0x24, 0x1c, 0x22);

}  // namespace

SkeletonBody::SkeletonBody() : NpcBody("SkeletonBody") {}

void SkeletonBody::draw_body(engine::Renderer& r, Vec2 at) {
    const Vec2 skull = at + Vec2{0.0f, -190.0f};
    // Spine and ribs, down behind the bar.
    r.draw_line(at + Vec2{0, -140}, at + Vec2{0, 40}, SHADE, 12.0f);
    // Four ribs, 30 apart, whose radius shrinks from 54 to 36.
    for (int i = 0; i < 4; ++i) {
        const float y = -118.0f + i * 30.0f;
        const float w = 54.0f - i * 6.0f;
        // The arc runs from 207 to 333 degrees; with y growing downward that is the upper side, so
        // the ribs arch up.
        r.draw_arc(at + Vec2{0, y + 18.0f}, w, engine::PI * 1.15f, engine::PI * 1.85f, 8.0f, BONE);
    }
    r.draw_line(at + Vec2{-56, -128}, at + Vec2{56, -128}, BONE, 10.0f);
    for (float side : {-1.0f, 1.0f}) {
        r.draw_line(at + Vec2{side * 56, -128}, at + Vec2{side * 82, -10}, BONE, 8.0f);
        r.draw_circle(at + Vec2{side * 82, -8}, 11.0f, BONE);
    }
    // The skull, its eye holes closing to slits as it blinks.
    r.draw_circle(skull, 46.0f, BONE);
    r.draw_rounded_rect({skull + Vec2{-26, 26}, {52, 30}}, 8.0f, BONE);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = skull + Vec2{side * 18.0f, 0.0f};
        if (blinking)
            r.draw_line(eye + Vec2{-9, 0}, eye + Vec2{9, 0}, INK, 4.0f);
        else
            r.draw_circle(eye, 11.0f, INK);
    }
    Vec2 nose[3] = {skull + Vec2{0, 12}, skull + Vec2{-6, 24}, skull + Vec2{6, 24}};
    r.draw_polygon(nose, INK);
    // While talking, the sine is above -0.2 for a little over half of each cycle. The mouth opens
    // by lengthening the teeth by 8; the jaw itself stays put.
    const float open = talking && std::sin(clock * 18.0) > -0.2 ? 8.0f : 0.0f;
    for (int i = -2; i <= 2; ++i)
        r.draw_line(skull + Vec2{i * 8.0f, 38.0f}, skull + Vec2{i * 8.0f, 50.0f + open}, INK, 2.0f);
    r.draw_line(skull + Vec2{-20, 44}, skull + Vec2{20, 44}, INK, 2.0f);
    if (costume == Costume::HALLOWEEN) {
        // A pumpkin hat.
        r.draw_circle(skull + Vec2{0, -50}, 26.0f, Color::from_rgba8(0xf0, 0x8a, 0x24));
        r.draw_rect({skull + Vec2{-3, -84}, {6, 12}}, Color::from_rgba8(0x3c, 0x6e, 0x2a));
    } else if (costume == Costume::CHRISTMAS) {
        Vec2 hat[3] = {skull + Vec2{-44, -24}, skull + Vec2{44, -24}, skull + Vec2{30, -96}};
        r.draw_polygon(hat, Color::from_rgba8(0xc2, 0x2f, 0x3a));
        r.draw_rounded_rect({skull + Vec2{-48, -32}, {96, 16}}, 8.0f, Color::white());
        // The bobble sits on the hat's tip, so the two points must move together.
        r.draw_circle(skull + Vec2{30, -96}, 9.0f, Color::white());
    }
}

}  // namespace game

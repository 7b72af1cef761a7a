/*
 * Paints the bartender from plain shapes, back to front, around the point `at`, with y growing
 * downwards. The costume picks four colours, while skin, ink and steel stay the same. The pose
 * comes from state set elsewhere: `shaking` moves the hands and shows the shaker, `blinking` and
 * `talking` change the face.
 */
#include "game/shop/bartender_body.h"

#include "engine/render/renderer.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

struct Palette {
    Color vest, shirt, hair, tie;
};

Palette palette_for(BartenderBody::Costume costume) {
    switch (costume) {
        case BartenderBody::Costume::HALLOWEEN:
            return {Color::from_rgba8(0x24, 0x1c, 0x2e), Color::from_rgba8(0xf0, 0x8a, 0x24),
                    Color::from_rgba8(0xe8, 0xe8, 0xe8), Color::from_rgba8(0x6a, 0x1f, 0x8a)};
        case BartenderBody::Costume::CHRISTMAS:
            return {Color::from_rgba8(0xb8, 0x26, 0x30), Color::from_rgba8(0xfa, 0xf6, 0xf0),
                    Color::from_rgba8(0x4a, 0x2a, 0x1a), Color::from_rgba8(0x2f, 0xae, 0x5c)};
        // The plain costume leaves the switch for the return below, which also serves as the
        // fallback for a value without a case.
        case BartenderBody::Costume::PLAIN:
            break;
    }
    return {Color::from_rgba8(0x3b, 0x2a, 0x4e), Color::from_rgba8(0xf4, 0xee, 0xe4),
            Color::from_rgba8(0x2a, 0x1c, 0x16), Color::from_rgba8(0xc8, 0x3a, 0x4a)};
}

const Color SKIN = Color::from_rgba8(0xe8, 0xbc, 0x96);
const Color INK = Color::from_rgba8(0x2b, 0x1d, 0x22);
const Color STEEL = Color::from_rgba8(0xc6, 0xcc, 0xd6);

}  // namespace

BartenderBody::BartenderBody() : NpcBody("BartenderBody") {}

void BartenderBody::draw_body(engine::Renderer& r, Vec2 at) {
    const Palette p = palette_for(costume);
    const Vec2 head = at + Vec2{0.0f, -196.0f};
    // Shirt and vest, down behind the bar.
    Vec2 shirt[4] = {at + Vec2{-64, -128}, at + Vec2{64, -128}, at + Vec2{80, 40},
                     at + Vec2{-80, 40}};
    r.draw_polygon(shirt, p.shirt);
    Vec2 left_vest[4] = {at + Vec2{-64, -128}, at + Vec2{-14, -128}, at + Vec2{-8, 40},
                         at + Vec2{-80, 40}};
    Vec2 right_vest[4] = {at + Vec2{14, -128}, at + Vec2{64, -128}, at + Vec2{80, 40},
                          at + Vec2{8, 40}};
    r.draw_polygon(left_vest, p.vest);
    r.draw_polygon(right_vest, p.vest);
    Vec2 bow_left[3] = {at + Vec2{0, -134}, at + Vec2{-20, -144}, at + Vec2{-20, -124}};
    Vec2 bow_right[3] = {at + Vec2{0, -134}, at + Vec2{20, -144}, at + Vec2{20, -124}};
    r.draw_polygon(bow_left, p.tie);
    r.draw_polygon(bow_right, p.tie);
    // The neck is drawn after the bow tie and covers the upper part of its knot.
    r.draw_rect({at + Vec2{-12, -152}, {24, 18}}, SKIN);
    // The shaker rattles up and down over his chest while he shakes.
    const float rattle =
        shaking > 0.0 ? 16.0f * static_cast<float>(std::sin(shaking * 38.0)) : 0.0f;
    // The sine swings this point 16 units either way, about six times a second (38 / 2π). At rest
    // the offset is 0 and the hands stay at chest height.
    const Vec2 shaker = at + Vec2{0.0f, -70.0f + rattle};
    // Each sleeve ends at the offset where its hand is drawn below, so arms and hands move
    // together. Change both places alike.
    r.draw_line(at + Vec2{-58, -118}, shaker + Vec2{-16, 10}, p.vest, 20.0f);
    r.draw_line(at + Vec2{58, -118}, shaker + Vec2{16, -10}, p.vest, 20.0f);
    if (shaking > 0.0) {
        r.draw_rounded_rect({shaker + Vec2{-13, -34}, {26, 62}}, 8.0f, STEEL);
        r.draw_rounded_rect({shaker + Vec2{-9, -46}, {18, 14}}, 5.0f, STEEL.lerp(INK, 0.2f));
    }
    // The hands come after the shaker so that they lie over it.
    r.draw_circle(shaker + Vec2{-16, 10}, 12.0f, SKIN);
    r.draw_circle(shaker + Vec2{16, -10}, 12.0f, SKIN);
    // Head, slicked hair and a moustache.
    r.draw_circle(head, 48.0f, SKIN);
    std::vector<Vec2> hair;
    // Thirteen points run over the top of the head from the left side (angle π) to the right (2π),
    // 3 units outside the head's radius of 48. The two points added after them close the shape
    // along the hairline.
    for (int i = 0; i <= 12; ++i)
        hair.push_back(head + Vec2::from_angle(engine::PI + engine::PI * i / 12.0f) * 51.0f);
    hair.push_back(head + Vec2{40, -14});
    hair.push_back(head + Vec2{-40, -20});
    r.draw_polygon(hair, p.hair);
    for (float side : {-1.0f, 1.0f}) {
        Vec2 eye = head + Vec2{side * 18.0f, 0.0f};
        if (blinking)
            r.draw_arc(eye + Vec2{0, -2}, 7.0f, 0.3f, engine::PI - 0.3f, 3.0f, INK);
        else
            r.draw_circle(eye, 6.5f, INK);
        // The two halves of the moustache use different arc ranges, so each is drawn on its own
        // side of the face.
        r.draw_arc(head + Vec2{side * 11.0f, 30.0f}, 11.0f, side < 0 ? engine::PI : 0.0f,
                   side < 0 ? engine::PI * 1.9f : engine::PI * 0.9f, 5.0f, p.hair);
    }
    Vec2 mouth = head + Vec2{0, 34};
    // The threshold of -0.2 instead of 0 keeps the mouth open for a little more than half of each
    // cycle, about 56%.
    if (talking && std::sin(clock * 18.0) > -0.2)
        r.draw_circle(mouth, 6.0f, Color::from_rgba8(0x9e, 0x2b, 0x3a));
    else
        r.draw_line(mouth + Vec2{-6, 0}, mouth + Vec2{6, 0}, INK, 3.0f);
}

}  // namespace game

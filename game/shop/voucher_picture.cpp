/*
 * Draws the ticket from shapes worked out around its own centre and passed point by point through
 * the caller's transform, so that position, turn and scale apply to the outline, the torn line and
 * the emoji alike.
 */
#include "game/shop/voucher_picture.h"

#include "game/ui/item_disc.h"

#include <array>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color COCKTAIL_PAPER = Color::from_rgba8(0xc9, 0x8c, 0xe6);
const Color SNACK_PAPER = Color::from_rgba8(0xf2, 0xa6, 0x5a);
const Color INK = Color::from_rgba8(0x11, 0x11, 0x11);
constexpr int NOTCH_STEPS = 6;
constexpr float NOTCH_RADIUS = 7.0f;

}  // namespace

void VoucherPicture::draw(engine::Renderer& r, const engine::Transform2D& xf, bool cocktail,
                          float alpha) {
    const Vec2 half = SIZE * 0.5f;
    // The outline runs clockwise with a half-round notch bitten out of each end.
    std::vector<Vec2> outline;
    // Adds seven points of a half circle centred on the ticket's end at mid-height. The angles
    // decide which way it bulges: the right notch goes from -90 to -270 degrees through -180, so
    // its middle lies 7 units inside the edge; the left one passes through 0 for the same reason.
    auto notch = [&](float x, float from, float to) {
        for (int i = 0; i <= NOTCH_STEPS; ++i) {
            float a = from + (to - from) * static_cast<float>(i) / NOTCH_STEPS;
            outline.push_back(
                xf.xform({x + NOTCH_RADIUS * std::cos(a), NOTCH_RADIUS * std::sin(a)}));
        }
    };
    const float pi = static_cast<float>(engine::PI);
    outline.push_back(xf.xform({-half.x, -half.y}));
    outline.push_back(xf.xform({half.x, -half.y}));
    notch(half.x, -pi * 0.5f, -pi * 1.5f);
    outline.push_back(xf.xform({half.x, half.y}));
    outline.push_back(xf.xform({-half.x, half.y}));
    notch(-half.x, pi * 0.5f, -pi * 0.5f);
    Color paper = (cocktail ? COCKTAIL_PAPER : SNACK_PAPER).with_alpha(alpha);
    r.draw_polygon(outline, paper);
    // The line needs its first point again to close, while the filled polygon above is drawn
    // without the repeat.
    outline.push_back(outline.front());
    r.draw_polyline(outline, INK.with_alpha(0.6f * alpha), 2.0f);
    // The torn line between the stub and the body.
    for (float y = -half.y + 4.0f; y < half.y - 4.0f; y += 7.0f)
        r.draw_line(xf.xform({half.x - 18.0f, y}), xf.xform({half.x - 18.0f, y + 3.5f}),
                    INK.with_alpha(0.5f * alpha), 1.5f);
    // Without a texture the ticket is drawn blank.
    if (engine::TexturePtr emoji = ItemDisc::emoji_texture(cocktail ? "🍸" : "🍢")) {
        const float s = SIZE.y * 0.7f;
        // The emoji square is 28 units wide and sits 8 left of the centre, spanning x from -22 to
        // 6, which keeps it clear of the torn line at x = 14.
        const Vec2 c{-8.0f, 0.0f};
        const Vec2 corners[4] = {xf.xform(c + Vec2{-s, -s} * 0.5f),
                                 xf.xform(c + Vec2{s, -s} * 0.5f), xf.xform(c + Vec2{s, s} * 0.5f),
                                 xf.xform(c + Vec2{-s, s} * 0.5f)};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        r.draw_quad(emoji.get(), corners, uvs, Color::white().with_alpha(alpha));
    }
}

}  // namespace game

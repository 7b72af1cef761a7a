/*
 * Projects a turned cube flat onto the screen, without perspective, and hands its near sides to
 * the renderer as textured quads. rest_tilt and wobble only build rotations; draw culls and shades
 * the sides by their turned normals before drawing them. Nothing is kept between calls, so the
 * caller supplies the clock and the spin afresh for each frame.
 */
#include "game/ui/cube_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

using engine::Basis;
using engine::Vec3;

namespace {

// The three axes are unit vectors at right angles, so normal ± u ± v gives a side's corners on a
// cube that reaches from -1 to 1.
struct Side {
    Vec3 normal;
    Vec3 u;  ///< along the face picture's width
    Vec3 v;  ///< down the face picture's height
};

constexpr std::array<Side, 6> SIDES{{
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
}};

const Vec3 LIGHT = Vec3{-0.35f, 0.6f, 0.75f}.normalized();

}  // namespace

Basis CubePicture::rest_tilt() {
    const float pi = std::numbers::pi_v<float>;
    return Basis::from_axis_angle({0, 1, 0}, pi / 4.0f).rotated({1, 0, 0}, 0.55f);
}

// Sine and cosine put the nod and the sway a quarter cycle apart, so the cube circles its rest
// tilt: at t = 0 the nod is 0 and the sway is already 0.15 radians.
Basis CubePicture::wobble(double t, float spin) {
    const float a = static_cast<float>(0.2 * std::sin(3.0 * t));
    const float b = static_cast<float>(0.15 * std::cos(3.0 * t));
    return rest_tilt().rotated({0, 1, 0}, spin).rotated({1, 0, 0}, a).rotated({0, 1, 0}, b);
}

void CubePicture::draw(engine::Renderer& renderer, const engine::Texture* face,
                       const Basis& rotation, engine::Vec2 center, float half_size,
                       engine::Color tint) {
    struct Shown {
        float depth;
        float light;
        engine::Vec2 corners[4];
    };
    std::vector<Shown> shown;
    shown.reserve(SIDES.size());
    auto to_screen = [&](Vec3 p) {
        Vec3 r = rotation.xform(p);
        // World y points up and screen y down, hence the minus.
        return engine::Vec2{center.x + r.x * half_size, center.y - r.y * half_size};
    };
    for (const Side& side : SIDES) {
        const Vec3 normal = rotation.xform(side.normal);
        // Drops sides turned away or nearly edge-on. At rest_tilt three stay, with z about 0.60,
        // 0.60 and 0.52.
        if (normal.z <= 0.02f) continue;
        Shown& s = shown.emplace_back();
        s.depth = normal.z;
        s.light = 0.55f + 0.45f * std::max(0.0f, normal.dot(LIGHT));
        const Vec3 corner_of[4] = {side.normal - side.u - side.v, side.normal + side.u - side.v,
                                   side.normal + side.u + side.v, side.normal - side.u + side.v};
        for (int i = 0; i < 4; ++i) s.corners[i] = to_screen(corner_of[i]);
    }
    std::sort(shown.begin(), shown.end(),
              [](const Shown& a, const Shown& b) { return a.depth < b.depth; });
    static constexpr engine::Vec2 UVS[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Shown& s : shown) {
        const engine::Color lit(tint.r * s.light, tint.g * s.light, tint.b * s.light, tint.a);
        renderer.draw_quad(face ? face : renderer.white_texture().get(), s.corners, UVS, lit);
    }
}

}  // namespace game

/*
 * Paints small pictures pixel by pixel from distance functions. DrawnFace::draw() looks a name up
 * in the table of faces(), sets up a Pen scaled to the image and hands it to that face's painter.
 * The painter lays shapes from back to front, and each shape ends in Pen::fill(), which turns
 * distance into edge coverage and blends through plot(). Order matters throughout, since a later
 * shape covers an earlier one.
 */
#include "game/table/drawn_face.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace game {

using engine::Color;

namespace {

const Color OUTLINE = Color::from_rgba8(0x2a, 0x24, 0x22);

// Takes 0xRRGGBB, so 0xd23a2e gives red 0xd2, green 0x3a and blue 0x2e. The top byte must be zero,
// because the red part is shifted down without a mask.
Color hex(uint32_t rgb) {
    return Color::from_rgba8(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
}

/// A drawing pen over a square whose unit is half its side, centred: (-1, -1) is the top left.
struct Pen {
    engine::Image& image;
    // Both in pixels: the middle of the square, used for x and y alike, and the length of one
    // unit.
    float centre;
    float unit;

    void plot(int x, int y, Color c, float a) {
        if (a <= 0.0f || x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
        Color dst = image.get_pixel(x, y);
        // A clear pixel first takes the new colour at zero alpha, so a soft edge blends toward
        // that colour and not toward whatever the empty pixel held. Alpha then only grows:
        // coverage 0.5 on a clear pixel leaves alpha 0.5, while on an opaque one it mixes the
        // colours halfway and stays opaque.
        if (dst.a <= 0.0f) dst = c.with_alpha(0.0f);
        image.set_pixel(x, y, dst.lerp(c, a).with_alpha(std::max(dst.a, a)));
    }
    /// Fills every pixel whose centre (in units) gives `shade` a colour; the signed distance
    /// `inside` (in units, positive inside) smooths the edge.
    void fill(const std::function<float(float, float)>& inside,
              const std::function<Color(float, float)>& shade) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Samples the pixel's middle. In a 64-pixel square with a unit of 32, x = 0 gives
                // u = (0.5 - 32) / 32, about -0.98.
                float u = (x + 0.5f - centre) / unit, v = (y + 0.5f - centre) / unit;
                // Times `unit`, the distance is in pixels, and the added half centres a ramp one
                // pixel wide on the edge: half a pixel outside gives 0, on the edge 0.5, half a
                // pixel inside 1. A shape function must therefore stay roughly true to distance
                // near its edge, or the edge turns hard or blurred.
                float a = std::clamp(inside(u, v) * unit + 0.5f, 0.0f, 1.0f);
                if (a > 0.0f) plot(x, y, shade(u, v), a);
            }
    }
    void disc(float cx, float cy, float r, Color c) {
        fill([=](float u, float v) { return r - std::hypot(u - cx, v - cy); },
             [=](float, float) { return c; });
    }
    void box(float x0, float y0, float x1, float y1, Color c) {
        fill(
            [=](float u, float v) {
                // The nearest side decides; the result turns negative as soon as the point passes
                // one of them.
                return std::min({u - x0, x1 - u, v - y0, y1 - v});
            },
            [=](float, float) { return c; });
    }
    /// An outlined box with rounded corners.
    void panel(float x0, float y0, float x1, float y1, float round, Color c) {
        auto rounded = [=](float grow) {
            return [=](float u, float v) {
                // How far the point lies beyond the corner circles' centres on each axis, zero
                // between them. With both zero the plain box distance serves; otherwise the
                // distance from the circle's centre does, which on a straight side equals the
                // distance to that side. `grow` moves the whole edge outward.
                float qx = std::max({x0 + round - u, u - (x1 - round), 0.0f});
                float qy = std::max({y0 + round - v, v - (y1 - round), 0.0f});
                float out = std::hypot(qx, qy) - round - grow;
                float in = std::min({u - x0, x1 - u, v - y0, y1 - v}) + grow;
                return qx > 0 || qy > 0 ? -out : in;
            };
        };
        // The outline is the same shape grown by 0.07 and painted first, so the body leaves just a
        // rim of it showing.
        fill(rounded(0.07f), [](float, float) { return OUTLINE; });
        fill(rounded(0.0f), [=](float, float) { return c; });
    }
    /// A lit sphere: `ground` shaded from a light at the upper left, over an outline.
    void sphere(float r, const std::function<Color(float, float)>& ground) {
        disc(0, 0, r + 0.07f, OUTLINE);
        fill([=](float u, float v) { return r - std::hypot(u, v); },
             [=](float u, float v) {
                 // Across the ball u + v runs from about -1.41r at the upper left to 1.41r at the
                 // lower right, so light falls from 1 through 0.55 in the middle to 0.1. Above 0.5
                 // the colour mixes with up to a quarter white, below it with up to 0.28 black.
                 float light = std::clamp(0.55f - 0.45f * (u + v) / (r * 1.41f), 0.0f, 1.0f);
                 // Divided by the radius, so a ground pattern spans -1 to 1 whatever size the ball
                 // is drawn.
                 Color c = ground(u / r, v / r);
                 return light > 0.5f ? c.lerp(Color::white(), (light - 0.5f) * 0.5f)
                                     : c.lerp(Color::black(), (0.5f - light) * 0.7f);
             });
    }
};

// Shifts atan2's range to run from zero to a full turn, so that dividing by a sector's width gives
// an index that is not negative. It starts at the left and, as v points down, goes clockwise.
float angle_of(float u, float v) {
    return std::atan2(v, u) + std::numbers::pi_v<float>;
}

void poker_chip(Pen& p) {
    p.disc(0, 0, 1.0f, OUTLINE);
    const Color red = hex(0xd23a2e), white = hex(0xf6f1e7);
    // Six white notches round the edge, a white ring, and the red middle.
    p.fill([](float u, float v) { return 0.93f - std::hypot(u, v); },
           [=](float u, float v) {
               // Twelve sectors of 30 degrees, the even ones white. The discs painted next hide
               // them inside radius 0.66, which leaves notches at the rim alone.
               int notch = static_cast<int>(angle_of(u, v) / (std::numbers::pi_v<float> / 6));
               return notch % 2 == 0 ? white : red;
           });
    p.disc(0, 0, 0.66f, white);
    p.disc(0, 0, 0.58f, red);
    // The distance from a circle of radius 0.45, less a half-width of 0.04, gives a ring from 0.41
    // to 0.49.
    p.fill([](float u, float v) { return 0.04f - std::abs(std::hypot(u, v) - 0.45f); },
           [=](float, float) { return white; });
}

void roulette(Pen& p) {
    p.disc(0, 0, 1.0f, OUTLINE);
    p.disc(0, 0, 0.93f, hex(0x7a4a22));
    constexpr int POCKETS = 18;
    p.fill([](float u, float v) { return 0.82f - std::hypot(u, v); },
           [](float u, float v) {
               // Each sector is 20 degrees. Sector 0 is green and 1 to 17 alternate from red to
               // red, so the green one parts the two reds that would otherwise meet.
               int i = static_cast<int>(angle_of(u, v) / (2 * std::numbers::pi_v<float> / POCKETS));
               if (i == 0) return hex(0x2e9e4a);
               return i % 2 ? hex(0xd0302a) : hex(0x1e1e22);
           });
    p.disc(0, 0, 0.46f, hex(0x9a6430));
    p.disc(0, 0, 0.2f, hex(0xe5b92a));
    p.box(-0.05f, -0.42f, 0.05f, 0.42f, hex(0xe5b92a));
    p.box(-0.42f, -0.05f, 0.42f, 0.05f, hex(0xe5b92a));
    p.disc(0.55f, -0.45f, 0.11f, hex(0xf6f1e7));
}

void oven(Pen& p) {
    p.panel(-0.85f, -0.8f, 0.85f, 0.85f, 0.12f, hex(0xc9ced4));
    p.box(-0.78f, -0.72f, 0.78f, -0.45f, hex(0x8a9099));
    for (float x : {-0.5f, -0.15f, 0.2f}) p.disc(x, -0.585f, 0.09f, hex(0x2a2a30));
    p.disc(0.55f, -0.585f, 0.07f, hex(0xff8a2a));
    p.panel(-0.66f, -0.3f, 0.66f, 0.7f, 0.08f, hex(0x3a2a26));
    // The glow of the oven's heat behind its glass.
    p.fill(
        [](float u, float v) {
            // The same test as box(), passed to fill() directly because the colour changes with
            // height: brightest at the bottom, v = 0.6, and fully dark red at the top, v = -0.2.
            return std::min({u + 0.56f, 0.56f - u, v + 0.2f, 0.6f - v});
        },
        [](float, float v) { return hex(0xff7a1e).lerp(hex(0x7a2a14), (0.6f - v) / 0.8f); });
    p.box(-0.5f, -0.4f, 0.5f, -0.33f, hex(0x5a5f66));
}

void gacha(Pen& p) {
    p.panel(-0.6f, 0.12f, 0.6f, 0.95f, 0.1f, hex(0xd6342c));
    // Painted after the base, whose top it overlaps: the globe's outline reaches down to 0.34, the
    // base starts at 0.12.
    p.disc(0, -0.32f, 0.66f, OUTLINE);
    p.disc(0, -0.32f, 0.6f, hex(0xd8eef8));
    const Color capsules[] = {hex(0xf2c12e), hex(0x3f7fd0), hex(0x5fbf4a), hex(0xe84393),
                              hex(0xf28a1d)};
    const float at[][2] = {
        {-0.3f, -0.05f}, {0.05f, 0.0f}, {0.33f, -0.1f}, {-0.12f, -0.35f}, {0.2f, -0.42f}};
    // The count must match both arrays, which pair a colour with a place by index. Outline and
    // body are painted together, so a later capsule overlaps an earlier one with its rim intact.
    for (int i = 0; i < 5; ++i) {
        p.disc(at[i][0], at[i][1], 0.2f, OUTLINE);
        p.disc(at[i][0], at[i][1], 0.15f, capsules[i]);
    }
    p.disc(-0.22f, -0.62f, 0.1f, Color::white());
    p.disc(0, 0.5f, 0.17f, hex(0xf6f1e7));
    p.box(-0.13f, 0.47f, 0.13f, 0.53f, OUTLINE);
    p.box(-0.25f, 0.76f, 0.25f, 0.86f, OUTLINE);
}

void pumpkin(Pen& p) {
    p.box(-0.08f, -0.92f, 0.1f, -0.5f, hex(0x4f7a2a));
    // The middle lobe comes last, so it lies over the two side ones.
    for (float x : {-0.45f, 0.45f, 0.0f}) {
        p.fill(
            [=](float u, float v) {
                float dx = (u - x) / 0.5f, dy = (v - 0.1f) / 0.75f;
                // One minus the ellipse's radius is a ratio, not a length; 0.45 brings it near to
                // units for the edge smoothing. Adding 0.06 pushes the edge out by about 0.07 at
                // the sides and 0.1 at top and bottom, which becomes the outline.
                return (1.0f - std::hypot(dx, dy)) * 0.45f + 0.06f;
            },
            [](float, float) { return OUTLINE; });
        p.fill(
            [=](float u, float v) {
                float dx = (u - x) / 0.5f, dy = (v - 0.1f) / 0.75f;
                return (1.0f - std::hypot(dx, dy)) * 0.45f;
            },
            [=](float u, float) {
                // Darkens away from the lobe's own middle, up to a 0.6 mix at its side, 0.5 away.
                return hex(0xf28c28).lerp(hex(0xb8561a), std::abs(u - x) * 1.2f);
            });
    }
    p.disc(-0.08f, -0.36f, 0.09f, hex(0xffc070));
}

void fridge(Pen& p) {
    p.panel(-0.55f, -0.95f, 0.55f, 0.95f, 0.14f, hex(0xeef3f6));
    p.box(-0.55f, -0.28f, 0.55f, -0.22f, OUTLINE);
    p.box(0.3f, -0.75f, 0.38f, -0.42f, hex(0x8a9099));
    p.box(0.3f, -0.05f, 0.38f, 0.5f, hex(0x8a9099));
    p.disc(-0.25f, -0.62f, 0.09f, hex(0xe84393));
    p.disc(-0.15f, 0.15f, 0.08f, hex(0x3f7fd0));
}

using Ground = std::function<Color(float, float)>;

void planet(Pen& p, const Ground& ground, bool ringed) {
    if (ringed) {
        // A thin upright ring, behind the ball above and in front of it below.
        auto ring = [](float w) {
            return [=](float u, float v) {
                // Squeezing u by 0.32 turns circles into tall ellipses; the band lies `w` to
                // either side of radius 0.93, and the factor 0.3 brings the ratio nearer to units.
                float d = std::hypot(u / 0.32f, v / 1.0f);
                return (w - std::abs(d - 0.93f)) * 0.3f;
            };
        };
        p.fill(ring(0.14f), [](float, float) { return OUTLINE; });
        p.fill(ring(0.08f), [](float, float) { return hex(0xdff6fa); });
    }
    // A ringed ball is smaller: with its outline it ends at 0.79, so the ring's ends near 0.93
    // stand clear of it.
    p.sphere(ringed ? 0.72f : 0.86f, ground);
}

const std::map<std::string, std::function<void(Pen&)>>& faces() {
    // Built on the first call and shared by has() and draw(), so the two agree on which names
    // exist.
    static const std::map<std::string, std::function<void(Pen&)>> FACES = {
        {"poker-chip", poker_chip},
        {"roulette", roulette},
        {"oven", oven},
        {"gacha", gacha},
        {"pumpkin", pumpkin},
        {"fridge", fridge},
        {"jupiter",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float v) {
                     // Tested before the bands, so the spot covers them.
                     if (std::hypot((u - 0.3f) / 0.26f, (v - 0.3f) / 0.14f) < 1.0f)
                         return hex(0xb8401e);
                     // Cuts the height into nine bands: v = 0 gives 4.5, so band 4, one of the
                     // darker even ones.
                     int band = static_cast<int>((v + 1.0f) * 4.5f);
                     return band % 2 ? hex(0xe8c49a) : hex(0xc07a40);
                 },
                 false);
         }},
        {"mars",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float v) {
                     if (v < -0.82f) return hex(0xf4ece4);
                     // The product of two waves stays within -1 and 1, and only its peaks above
                     // 0.45 become dark patches. The u term in the second wave slants them.
                     float patch = std::sin(u * 7.0f) * std::sin(v * 5.0f + u * 2.0f);
                     return patch > 0.45f ? hex(0x8a2e12) : hex(0xd2542a);
                 },
                 false);
         }},
        {"mercury",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float v) {
                     // Each row is a crater's centre u, v and its radius, in units of the ball's
                     // radius.
                     const float craters[][3] = {{-0.35f, -0.2f, 0.22f},
                                                 {0.3f, 0.25f, 0.28f},
                                                 {0.2f, -0.5f, 0.14f},
                                                 {-0.3f, 0.5f, 0.15f}};
                     for (const auto& c : craters)
                         if (std::hypot(u - c[0], v - c[1]) < c[2]) return hex(0x6f6a66);
                     return hex(0xb4aea6);
                 },
                 false);
         }},
        {"venus",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float v) {
                     // The inner wave shifts the outer one by up to 2 radians, which bends the
                     // level bands up or down by as much as a third of the radius.
                     float swirl = std::sin(v * 6.0f + std::sin(u * 3.0f) * 2.0f);
                     return swirl > 0.3f ? hex(0xf4dca0) : hex(0xd9a54a);
                 },
                 false);
         }},
        {"neptune",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float v) {
                     if (std::hypot((u + 0.25f) / 0.22f, (v + 0.1f) / 0.12f) < 1.0f)
                         return hex(0x1a2a6a);
                     return std::abs(v - 0.35f) < 0.08f ? hex(0x8ab0ff) : hex(0x3552c8);
                 },
                 false);
         }},
        {"uranus",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float) { return std::abs(u) < 0.2f ? hex(0xb8eef2) : hex(0x6fcad6); },
                 true);
         }},
        {"pluto",
         [](Pen& p) {
             planet(
                 p,
                 [](float u, float v) {
                     // Its pale heart.
                     float x = (u - 0.15f) / 0.5f, y = (v - 0.1f) / 0.5f;
                     float heart = x * x + std::pow(y - std::sqrt(std::abs(x)) * 0.8f, 2.0f);
                     return heart < 0.6f ? hex(0xf2e6d6) : hex(0x9a7a62);
                 },
                 false);
         }},
    };
    return FACES;
}

}  // namespace

bool DrawnFace::has(const std::string& name) {
    return faces().count(name) > 0;
}

void DrawnFace::draw(engine::Image& image, const std::string& name, float fill) {
    auto it = faces().find(name);
    if (it == faces().end()) return;
    // Both come from the width, so the image should be square. At 64 pixels and a fill of 0.8 the
    // centre is 32 and the unit 25.6, which leaves a margin. Nothing is cleared first; the face
    // blends over what the image holds.
    Pen pen{image, image.width() * 0.5f, image.width() * 0.5f * fill};
    it->second(pen);
}

}  // namespace game

// Draws the game's icon at every size a desktop asks for: a corner of the table in its wooden
// rail, the cue ball and a gold ball rolling for the corner pocket. Shapes are signed distances
// sampled four by four per pixel, so each size is drawn sharp rather than scaled from another.
//
//   build/app_icon_gen [output folder]   writes cuebound-<size>.png for each size

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace {

constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};
constexpr int SAMPLES = 4;

struct Rgba {
    float r, g, b, a;
};

Rgba over(Rgba below, Rgba above) {
    float a = above.a + below.a * (1.0f - above.a);
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float lo, float hi) {
        return (hi * above.a + lo * below.a * (1.0f - above.a)) / a;
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), a};
}

Rgba rgb(int hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
            alpha};
}

Rgba lerp(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Distance to a rounded square centred at (0.5, 0.5): negative inside.
float rounded_square(float x, float y, float half, float radius) {
    float qx = std::abs(x - 0.5f) - (half - radius);
    float qy = std::abs(y - 0.5f) - (half - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// A ball lit from the upper left: its colour darkens toward the lower right rim.
Rgba shaded_ball(float x, float y, float cx, float cy, float r, Rgba colour) {
    float dx = (x - cx) / r;
    float dy = (y - cy) / r;
    float light = std::clamp(1.0f - std::hypot(dx + 0.35f, dy + 0.35f) * 0.5f, 0.5f, 1.0f);
    Rgba lit = {colour.r * light, colour.g * light, colour.b * light, 1.0f};
    float shine = std::clamp(1.0f - std::hypot(dx + 0.4f, dy + 0.45f) / 0.28f, 0.0f, 1.0f);
    return lerp(lit, rgb(0xffffff), shine * 0.85f);
}

// The colour of one point of the icon, in units of its side.
Rgba sample(float x, float y) {
    Rgba out = {0, 0, 0, 0};
    if (rounded_square(x, y, 0.47f, 0.11f) < 0.0f) {
        out = lerp(rgb(0x7a4526), rgb(0x4e2a16), y);  // the rail
    }
    if (rounded_square(x, y, 0.39f, 0.06f) < 0.0f) {
        // The cloth, lighter where the lamp above it shines.
        float glow = 1.0f - std::hypot(x - 0.45f, y - 0.42f) * 1.3f;
        out = lerp(rgb(0x17704a), rgb(0x23a066), glow);
    }
    if (circle(x, y, 0.80f, 0.80f, 0.115f) < 0.0f) out = rgb(0x0b0d10);  // the pocket
    // The gold ball's trail toward the pocket.
    float along = ((x - 0.30f) + (y - 0.30f)) / std::sqrt(2.0f);
    float across = std::abs((x - 0.30f) - (y - 0.30f)) / std::sqrt(2.0f);
    if (along > 0.05f && along < 0.36f && across < 0.018f)
        out = over(out, rgb(0xffffff, 0.35f * (along - 0.05f) / 0.31f));
    if (circle(x, y, 0.58f, 0.58f, 0.13f) < 0.0f) {
        out = shaded_ball(x, y, 0.58f, 0.58f, 0.13f, rgb(0xf2b526));
        if (circle(x, y, 0.58f, 0.58f, 0.055f) < 0.0f) out = rgb(0xfbf4e4);  // the number's disc
    }
    if (circle(x, y, 0.30f, 0.30f, 0.12f) < 0.0f)
        out = shaded_ball(x, y, 0.30f, 0.30f, 0.12f, rgb(0xf4f1ea));
    return out;
}

engine::Image draw(int size) {
    engine::Image image(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum = {0, 0, 0, 0};
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    Rgba s = sample((px + (sx + 0.5f) / SAMPLES) / size,
                                    (py + (sy + 0.5f) / SAMPLES) / size);
                    sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
                }
            }
            float n = SAMPLES * SAMPLES;
            float a = sum.a / n;
            auto channel = [&](float premultiplied) {
                return static_cast<uint8_t>(std::lround(
                    std::clamp(a > 0 ? premultiplied / sum.a : 0.0f, 0.0f, 1.0f) * 255));
            };
            image.set_pixel(
                px, py,
                engine::Color::from_rgba8(channel(sum.r), channel(sum.g), channel(sum.b),
                                          static_cast<uint8_t>(std::lround(a * 255))));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : "content/icons";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int size : SIZES) {
        std::filesystem::path path = folder / ("cuebound-" + std::to_string(size) + ".png");
        if (!draw(size).save_png(path)) return 1;
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

/*
 * Maps a point of the turned frame to a pixel and blends red into the pixels around it, weighted
 * by the falloff curve.
 */
#include "game/dev/ball_painting.h"

#include <cmath>

namespace game {

bool BallPainting::paint_at_frame(float u, float v) {
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return false;
    // On a 64 x 64 picture, u 0.25 and v 0.5 give pixel (32, 48).
    paint(static_cast<int>(std::lround(image_.width() * v)),
          static_cast<int>(std::lround(image_.height() * (1.0f - u))));
    return true;
}

void BallPainting::paint(int px, int py) {
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    // The upper bound is left out: a centre of 10 covers pixels 6 to 13.
    for (int i = px - BRUSH_SIZE; i < px + BRUSH_SIZE; ++i)
        for (int j = py - BRUSH_SIZE; j < py + BRUSH_SIZE; ++j) {
            if (i < 0 || j < 0 || i >= image_.width() || j >= image_.height()) continue;
            float d = std::hypot(static_cast<float>(i - px), static_cast<float>(j - py));
            float intensity = brush_falloff.sample(d / BRUSH_SIZE);
            image_.set_pixel(i, j, image_.get_pixel(i, j).lerp(red, intensity));
        }
}

}  // namespace game

/*
 * Draws a five-pointed star one stroke at a time. increase starts a stroke, process moves its end
 * along and brings the ring in, and draw shows both over the faint whole figure. When the fifth
 * stroke arrives, process lights the figure, emits the signal once, waits out the lit time and
 * then fades the figure. reset makes it ready for another star.
 */
#include "game/table/pentagram.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color STROKE = Color::from_rgba8(255, 92, 64);
constexpr float STROKE_WIDTH = 6.0f;
constexpr float FIGURE_WIDTH = 3.0f;
constexpr float RING_WIDTH = 4.0f;
/// How far the ring stands outside the star's points.
constexpr float RING_MARGIN = 14.0f;
/// Drawing order of a five-pointed star: every second corner of a pentagon.
constexpr int STEP = 2;

}  // namespace

Pentagram::Pentagram() : engine::Node2D("Pentagram") {
    // Six points for five strokes: each turns 144 degrees further from the top, and the sixth
    // falls back on the first to close the star.
    for (int i = 0; i <= STROKES; ++i) {
        const float angle = -engine::PI / 2 + engine::TAU * static_cast<float>(i * STEP) / STROKES;
        points.push_back(Vec2::from_angle(angle) * RADIUS);
    }
    set_z_index(Z_DRAWING);
}

void Pentagram::increase() {
    if (value >= STROKES) return;
    ++value;
    // Copying the corners afresh completes a stroke that was still moving when the next began. At
    // a value of 2 the line has three points, the last of which process then animates.
    line.assign(points.begin(), points.begin() + value + 1);
    progress = 0.0f;
}

void Pentagram::set_color(Color color) {
    // Keeps a fifth of each channel, so 0.5 becomes 0.1, and leaves the alpha alone.
    base_color = color.lerp(Color(0.0f, 0.0f, 0.0f, color.a), 0.8f);
    figure_tint = Color(base_color.r, base_color.g, base_color.b, 0.3f);
}

void Pentagram::reset() {
    value = 0;
    line.clear();
    progress = 0.0f;
    done = false;
    time_active = 0.0;
    circle_tint = Color(1.0f, 1.0f, 1.0f, 0.0f);
    // The base colour survives a reset, but the faint figure stays unseen until set_color gives it
    // its alpha again.
    figure_tint = Color(base_color.r, base_color.g, base_color.b, 0.0f);
    set_z_index(Z_DRAWING);
}

void Pentagram::process(double delta) {
    const float dt = static_cast<float>(delta);
    progress = std::min(1.0f, progress + STROKE_SPEED * dt);
    if (line.size() >= 2) {
        const Vec2 from = points[static_cast<size_t>((value - 1) % STROKES)];
        const Vec2 to = points[static_cast<size_t>(value % STROKES)];
        line[static_cast<size_t>(value)] = from.lerp(to, progress);
        // The blend starts from the current tint each frame and lands on the target when progress
        // reaches 1: an alpha of 0.4 after the second stroke.
        circle_tint = circle_tint.lerp(Color(1.0f, 1.0f, 1.0f, static_cast<float>(value) / STROKES),
                                       progress);
    }
    if (progress < 1.0f || value < STROKES) return;
    if (!done) {
        // Set before the signal goes out, so later frames skip this branch. Returning right after
        // it leaves alone whatever a listener changed, such as by calling reset.
        done = true;
        set_z_index(Z_DONE);
        figure_tint = Color::white();
        time_active = LIT_TIME;
        completed.emit();
        return;
    }
    if (time_active > 0.0) {
        time_active -= delta;
        return;
    }
    // The clamp stops a frame longer than a tenth of a second from overshooting the target.
    figure_tint = figure_tint.lerp(Color(base_color.r, base_color.g, base_color.b, 0.0f),
                                   std::clamp(FADE_RATE * dt, 0.0f, 1.0f));
}

void Pentagram::draw(engine::Renderer& r) {
    if (circle_tint.a > 0.0f) {
        const float ring = RADIUS + RING_MARGIN;
        r.draw_ring({}, ring - RING_WIDTH * 0.5f, ring + RING_WIDTH * 0.5f, circle_tint);
    }
    if (figure_tint.a > 0.0f) r.draw_polyline(points, figure_tint, FIGURE_WIDTH);
    // Once done, the strokes share the figure's tint, so both flare and fade together.
    if (line.size() >= 2) r.draw_polyline(line, done ? figure_tint : STROKE, STROKE_WIDTH);
}

}  // namespace game

#pragma once
// The figure the round's candles draw on the cloth: each candle pocketed adds one stroke of a
// five-pointed star, drawn over a third of a second while a ring around it fades in by fifths.
// When the fifth stroke is down the figure flares white, sinks under the table's items, calls
// up the ritual once, and after a second fades out. A new round clears it.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

#include <vector>

namespace game {

class Pentagram : public engine::Node2D {
public:
    static constexpr int STROKES = 5;
    static constexpr float RADIUS = 200.0f;
    /// A stroke takes a third of a second.
    static constexpr float STROKE_SPEED = 3.0f;
    static constexpr double LIT_TIME = 1.0;
    static constexpr float FADE_RATE = 10.0f;
    static constexpr int Z_DRAWING = 0;
    /// Under the table's items once complete.
    static constexpr int Z_DONE = -5;

    Pentagram();

    /// The next stroke, while fewer than five are drawn.
    void increase();
    /// The faint figure takes the table's colour, darkened.
    void set_color(engine::Color color);
    void reset();

    void draw(engine::Renderer& renderer) override;

    /// The fifth stroke has finished drawing: the ritual's moment, once per figure.
    engine::Signal<> completed;

    int value = 0;
    /// The five vertices in drawing order, then the closing point.
    std::vector<engine::Vec2> points;
    float progress = 0.0f;
    bool done = false;
    engine::Color base_color{0.0f, 0.0f, 0.0f, 1.0f};
    double time_active = 0.0;
    /// The strokes drawn so far; the last point moves along the newest stroke.
    std::vector<engine::Vec2> line;
    /// Unseen until the first candle tints it.
    engine::Color figure_tint{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color circle_tint{1.0f, 1.0f, 1.0f, 0.0f};

private:
    void process(double delta) override;
};

}  // namespace game

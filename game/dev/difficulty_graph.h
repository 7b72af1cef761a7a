#pragma once
// The required score over a run's rounds, plotted to tune the requirement by eye:
// req(r) = floor(r^exponent x base_mult x extra_mult + offset), which with exponent 2 and no
// offset is the game's rule for a difficulty of multiplier base_mult x extra_mult. The curve is
// scaled so that its last round reaches the top of the frame, with a grey line at each power of
// ten below that.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DifficultyGraph : public engine::Node2D {
public:
    DifficultyGraph() : engine::Node2D("difficulty_graph") {}

    int rounds = 10;
    double exponent = 2.0;
    double base_mult = 1.0;
    double extra_mult = 1.0;
    double offset = 0.0;
    /// The frame's corners.
    engine::Vec2 bottom_left{0, 100};
    engine::Vec2 top_right{100, 0};

    int64_t required(int round) const;
    /// The score the frame's top stands for: the last round's, or, when that is 0 or less, the
    /// curve's highest; nothing when no round asks for more than 0 (every point then lies on the
    /// bottom) or there are no rounds.
    std::optional<int64_t> top() const;
    /// Where each round's point is drawn, the first round at the left edge.
    std::vector<engine::Vec2> points() const;
    /// The heights of the grey lines: each power of ten from 10 up that is below the top.
    std::vector<float> grid_heights() const;
    /// Every round's score, each followed by two spaces.
    std::string scores_text() const;

    void draw(engine::Renderer& renderer) override;

private:
    float height_of(double fraction) const;
};

}  // namespace game

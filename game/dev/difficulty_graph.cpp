/*
 * Works out a score for each round from a power formula and maps the scores into a rectangle. top
 * picks the score that stands for the upper edge, points and grid_heights divide by it, and
 * height_of turns the fraction into a y. Nothing is cached, so a changed field shows at the next
 * draw.
 */
#include "game/dev/difficulty_graph.h"

#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const engine::Color GRID = engine::Color(0.5f, 0.5f, 0.5f);
const engine::Color CURVE = engine::Color::white();
constexpr float LINE_WIDTH = 3.0f;
constexpr float POINT_RADIUS = 5.0f;
constexpr int MAX_POWER = 9;

}  // namespace

int64_t DifficultyGraph::required(int round) const {
    return static_cast<int64_t>(std::floor(
        std::pow(static_cast<double>(round), exponent) * base_mult * extra_mult + offset));
}

std::optional<int64_t> DifficultyGraph::top() const {
    if (rounds <= 0) return std::nullopt;
    int64_t last = required(rounds);
    if (last > 0) return last;
    int64_t highest = 0;
    // Reached by curves that end at 0 or below: with exponent 1, base_mult -1, offset 5 and 10
    // rounds the last score is -5, and round 1's 4 becomes the scale.
    for (int r = 1; r <= rounds; ++r) highest = std::max(highest, required(r));
    if (highest > 0) return highest;
    return std::nullopt;
}

float DifficultyGraph::height_of(double fraction) const {
    // Also holds for a y that grows downwards: from 100 at the bottom to 0 at the top, a quarter
    // gives 75. Fractions outside 0 to 1 are not clamped.
    return bottom_left.y + static_cast<float>(fraction) * (top_right.y - bottom_left.y);
}

std::vector<engine::Vec2> DifficultyGraph::points() const {
    std::vector<engine::Vec2> out;
    std::optional<int64_t> scale = top();
    for (int i = 0; i < rounds; ++i) {
        // Ten rounds in a frame 100 wide stand at 0, 10 and so on up to 90.
        double across = static_cast<double>(i) / rounds;
        double up = scale ? static_cast<double>(required(i + 1)) / static_cast<double>(*scale) : 0;
        out.push_back({bottom_left.x + static_cast<float>(across) * (top_right.x - bottom_left.x),
                       height_of(up)});
    }
    return out;
}

std::vector<float> DifficultyGraph::grid_heights() const {
    std::vector<float> out;
    std::optional<int64_t> scale = top();
    if (!scale) return out;
    int64_t power = 1;
    for (int i = 1; i <= MAX_POWER; ++i) {
        power *= 10;
        // Strictly below the top: a scale of 100 gets one line, for 10, a tenth of the way up.
        if (power < *scale) out.push_back(height_of(static_cast<double>(power) / *scale));
    }
    return out;
}

std::string DifficultyGraph::scores_text() const {
    std::string text;
    for (int r = 1; r <= rounds; ++r) text += std::to_string(required(r)) + "  ";
    return text;
}

void DifficultyGraph::draw(engine::Renderer& r) {
    for (float y : grid_heights())
        r.draw_line({bottom_left.x, y}, {top_right.x, y}, GRID, LINE_WIDTH);
    std::vector<engine::Vec2> at = points();
    for (size_t i = 0; i < at.size(); ++i) {
        if (i > 0) r.draw_line(at[i - 1], at[i], CURVE, LINE_WIDTH);
        r.draw_circle(at[i], POINT_RADIUS, CURVE);
    }
}

}  // namespace game

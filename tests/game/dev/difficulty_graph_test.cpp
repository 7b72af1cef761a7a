/*
 * Checks the difficulty curve first as numbers and then as pixels. Each round r scores base_mult *
 * r^exponent + offset, and the highest score scales the frame, so the list of scores, the top, the
 * grid heights and the points all follow from the same few fields. Heights are in screen
 * coordinates, where y grows downward and the bottom of the frame has the larger value.
 */
#include "game/dev/difficulty_graph.h"

#include "engine/app/main_loop.h"
#include "game/dev/offscreen_picture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The frame is 100 by 100, so a height in pixels equals a percentage of the top score. The graph
// is a child of the holder, which must outlive the returned reference.
DifficultyGraph& framed(engine::Node& holder) {
    DifficultyGraph& graph = holder.add_child<DifficultyGraph>();
    graph.bottom_left = {0, 100};
    graph.top_right = {100, 0};
    return graph;
}

TEST(DifficultyGraph, TenSquaredRoundsListTheSquaresAndMarkTenOnly) {
    engine::Node holder("plot");
    DifficultyGraph& graph = framed(holder);
    EXPECT_EQ(graph.scores_text(), "1  4  9  16  25  36  49  64  81  100  ");
    EXPECT_EQ(graph.top(), 100);
    EXPECT_EQ(graph.grid_heights(), std::vector<float>{90.0f});  // 10 of 100, from the bottom
    std::vector<engine::Vec2> points = graph.points();
    ASSERT_EQ(points.size(), 10u);
    // Round 1 scores 1 of 100, one pixel above the bottom at 100. Ten rounds step by a tenth of
    // the width, so the last point sits at x 90, short of the right edge.
    EXPECT_EQ(points.front(), (engine::Vec2{0.0f, 99.0f}));
    EXPECT_EQ(points.back(), (engine::Vec2{90.0f, 0.0f}));
}

TEST(DifficultyGraph, ATopOfZeroOrLessNeverDividesByIt) {
    engine::Node holder("plot");
    DifficultyGraph& graph = framed(holder);
    // Falling to 0 at the last round: the highest round scales the frame instead.
    graph.rounds = 4;
    graph.exponent = 1.0;
    graph.base_mult = -10.0;
    graph.offset = 40.0;
    // 40 - 10r for rounds 1 to 4.
    EXPECT_EQ(graph.scores_text(), "30  20  10  0  ");
    EXPECT_EQ(graph.top(), 30);
    EXPECT_EQ(graph.points()[0].y, 0.0f);
    EXPECT_EQ(graph.points()[3].y, 100.0f);
    // Nothing above 0: every point on the bottom, no grid.
    graph.offset = 0.0;
    // The scores now run from -10 to -40, so there is no top to divide by.
    EXPECT_EQ(graph.top(), std::nullopt);
    EXPECT_TRUE(graph.grid_heights().empty());
    for (engine::Vec2 p : graph.points()) EXPECT_EQ(p.y, 100.0f);
    // No rounds: an empty curve.
    graph.rounds = 0;
    EXPECT_EQ(graph.top(), std::nullopt);
    EXPECT_TRUE(graph.points().empty());
    EXPECT_EQ(graph.scores_text(), "");
}

TEST(DifficultyGraph, ThePlotShowsTheCurveInWhiteOverItsGrid) {
    engine::MainLoop::Settings settings;
    settings.window = {"plot", 16, 16, /*headless=*/true};
    auto loop = engine::MainLoop::create(settings);
    ASSERT_NE(loop, nullptr) << "no offscreen GL context";
    engine::Node holder("plot");
    DifficultyGraph& graph = holder.add_child<DifficultyGraph>();
    graph.bottom_left = {20, 180};
    graph.top_right = {220, 20};
    auto picture = draw_offscreen(loop->canvas(), loop->renderer(), holder, 240, 200,
                                  engine::Color(0, 0, 0, 1));
    ASSERT_TRUE(picture);
    for (engine::Vec2 p : graph.points()) {
        engine::Color c = picture->get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_GT(c.r, 0.9f) << p.x << "," << p.y;
    }
    // The grey line at 10 of 100, away from the curve, and the dark ground above the curve.
    engine::Color grid = picture->get_pixel(215, static_cast<int>(graph.grid_heights()[0]));
    EXPECT_NEAR(grid.r, 0.5f, 0.1f);
    EXPECT_LT(picture->get_pixel(30, 30).r, 0.1f);
}

}  // namespace
}  // namespace game

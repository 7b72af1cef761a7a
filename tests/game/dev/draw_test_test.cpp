/*
 * Checks that paint put on a flat picture shows both there and on a ball wearing the same image,
 * by comparing offscreen pictures taken before and after a stroke. The ball's turning is checked
 * apart from any drawing, as a function of time alone.
 */
#include "game/dev/draw_test.h"

#include "engine/app/main_loop.h"
#include "game/dev/offscreen_picture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// White fails on green and blue and black fails on red, so neither the bare image nor the
// background counts as paint.
bool reddish(engine::Color c) {
    return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f;
}

TEST(DrawTest, PaintShowsInTheFrameAndOnTheSpinningBall) {
    engine::MainLoop::Settings settings;
    settings.window = {"draw test", 16, 16, /*headless=*/true};
    auto loop = engine::MainLoop::create(settings);
    ASSERT_NE(loop, nullptr) << "no offscreen GL context";
    engine::Node holder("scene");
    DrawTest& scene = holder.add_child<DrawTest>(engine::Image(64, 64, engine::Color::white()),
                                                 engine::Vec2{50, 50}, 40.0f, engine::Vec2{110, 10},
                                                 engine::Vec2{190, 90});
    auto before = draw_offscreen(loop->canvas(), loop->renderer(), holder, 200, 100,
                                 engine::Color(0, 0, 0, 1));
    ASSERT_TRUE(before);
    // A stroke across the middle of the frame: a stripe down the middle of the face.
    EXPECT_FALSE(scene.paint_at({100, 50}));
    // The 64 pixel image is shown 80 wide, so a step of 2 on screen moves 1.6 image pixels. Both
    // edges of the frame, 110 and 190, accept paint.
    for (float x = 110; x <= 190; x += 2) EXPECT_TRUE(scene.paint_at({x, 50}));
    auto after = draw_offscreen(loop->canvas(), loop->renderer(), holder, 200, 100,
                                engine::Color(0, 0, 0, 1));
    ASSERT_TRUE(after);
    EXPECT_FALSE(reddish(before->get_pixel(150, 50)));
    EXPECT_TRUE(reddish(after->get_pixel(150, 50)));
    EXPECT_TRUE(reddish(after->get_pixel(120, 50)));
    EXPECT_FALSE(reddish(after->get_pixel(150, 20)));
    int red_on_ball = 0;
    for (int y = 10; y < 90; ++y)
        for (int x = 10; x < 90; ++x) {
            EXPECT_FALSE(reddish(before->get_pixel(x, y)));
            red_on_ball += reddish(after->get_pixel(x, y));
        }
    EXPECT_GT(red_on_ball, 20);
}

TEST(DrawTest, TheBallTurnsAboutTheVerticalAtItsRate) {
    engine::Basis start = DrawTest::orientation(0.0);
    engine::Basis later = DrawTest::orientation(0.5);
    EXPECT_EQ(later, start.rotated({0, 1, 0}, DrawTest::SPIN_RATE * 0.5f));
    // Without this a spin rate of zero would pass the check above.
    EXPECT_NE(later, start);
}

}  // namespace
}  // namespace game

// The movement effects of a ball: one runs at a time, in a fixed order of precedence, and only
// the running one counts down.

#include "game/table/movement_effect.h"

#include <gtest/gtest.h>

using engine::Vec2;
using game::MovementEffect;
using Kind = MovementEffect::Kind;

TEST(MovementEffect, TheFirstRunningEffectPushesWhileTheLaterOnesWait) {
    MovementEffect e;
    e.start(Kind::TARGET, 0.125, {0, -10});
    e.start(Kind::DIRECTION, 0.25, {0, 5});
    e.start(Kind::ROCKET, 0.25);
    const double step = 0.125;
    // Rocket for its two steps along the motion, then the direction for its two, then the pull.
    const std::vector<Vec2> forces = {
        {1200, 1600}, {1200, 1600}, {0, 1000}, {0, 1000}, {0, -100000}};
    for (size_t i = 0; i < forces.size(); ++i) {
        std::optional<Vec2> force = e.step(step, {0, 0}, {3, 4}, nullptr);
        ASSERT_TRUE(force) << "step " << i;
        EXPECT_NEAR(force->x, forces[i].x, 0.5f) << "step " << i;
        EXPECT_NEAR(force->y, forces[i].y, 0.5f) << "step " << i;
    }
    EXPECT_FALSE(e.running());
    EXPECT_FALSE(e.step(step, {0, 0}, {3, 4}, nullptr));
}

TEST(MovementEffect, StartingAgainGivesANewTimeAndStopEndsIt) {
    MovementEffect e;
    e.start(Kind::DIRECTION, 0.125, {1, 0});
    e.start(Kind::DIRECTION, 0.375, {0, 1});  // the later direction and time stand
    for (int i = 0; i < 3; ++i) {
        std::optional<Vec2> force = e.step(0.125, {}, {}, nullptr);
        ASSERT_TRUE(force);
        EXPECT_EQ(*force, (Vec2{0, 1000}));
    }
    EXPECT_FALSE(e.runs(Kind::DIRECTION));

    e.start(Kind::ROCKET, 1.0);
    EXPECT_EQ(e.step(0.125, {}, {}, nullptr), Vec2{});  // a rocket at rest pushes nowhere
    e.stop(Kind::ROCKET);
    EXPECT_FALSE(e.running());
}

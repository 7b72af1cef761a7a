// A pocket's numbers, labels, suck and reset.

#include "tests/game/support/table_fixture.h"

#include "game/table/virtual_pocket.h"

#include <gtest/gtest.h>

using game::Pocket;
using game::test::TableFixture;

TEST(PocketNumbers, LabelsAndScores) {
    TableFixture t;
    Pocket& p = t.pocket(0);
    // Pocket 0 starts at a multiplier of 2, and reset_multiplier further down must bring that
    // back, because the score checks later in this test count on it.
    EXPECT_EQ(p.multiplier_label, "x2");
    p.add_multiplier(0.5);
    EXPECT_EQ(p.multiplier_label, "x2.5");
    p.set_multiplier(4);  // a black hole made at level 3
    EXPECT_EQ(p.multiplier_label, "x4");
    p.reset_multiplier();

    EXPECT_FALSE(p.extra_score_visible);
    p.add_extra_score(3);
    EXPECT_EQ(p.extra_score_label, "+3");
    EXPECT_EQ(p.extra_score_animation, "label_appear");
    EXPECT_EQ(p.extra_score_color, *engine::Color::from_hex(Pocket::EXTRA_POSITIVE_COLOR));
    // Extra score accumulates: 3 - 5 = -2. Crossing zero must switch the colour, and changing a
    // label that is already showing bumps it instead of making it appear again.
    p.add_extra_score(-5);
    EXPECT_EQ(p.extra_score_label, "-2");
    EXPECT_EQ(p.extra_score_animation, "label_bump");
    EXPECT_EQ(p.extra_score_color, *engine::Color::from_hex(Pocket::EXTRA_NEGATIVE_COLOR));
    p.reset_extra_score();
    p.add_extra_score(2.7);
    // The fraction is dropped on reading, so 2.7 gives 2.
    EXPECT_EQ(p.get_extra_score(), 2);
    p.reset_extra_score();
    p.add_extra_score(12345);
    EXPECT_EQ(p.extra_score_label, "+12.3k");

    p.reset_extra_score();
    p.add_extra_score(-5);
    EXPECT_EQ(p.get_score(3), -4);  // floor(-2 x 2)
    p.add_multiplier(1);
    p.reset_extra_score();
    p.add_extra_score(5);
    // The extra is added before multiplying: (4 + 5) x 3 = 27. get_score_imp leaves the extra out:
    // 4 x 3 = 12.
    EXPECT_EQ(p.get_score(4), 27);
    EXPECT_EQ(p.get_score_imp(4), 12);

    game::VirtualPocket v(2.0);
    v.add_multiplier(3);
    // A VirtualPocket keeps the multiplier it was built with, so adding 3 changes nothing.
    EXPECT_EQ(v.get_multiplier(), 2.0);
}

TEST(PocketNumbers, HugeScoresStopAtTheCapInsteadOfOverflowing) {
    TableFixture t;
    Pocket& p = t.pocket(0);
    p.set_multiplier(100000);
    p.add_extra_score(1e30);
    // INT64_MAX times 100000 does not fit in 64 bits even without the extra, so both score
    // functions must limit the result before it becomes an integer.
    EXPECT_EQ(p.get_score(INT64_MAX), game::BallItem::SCORE_CAP);
    EXPECT_EQ(p.get_score_imp(INT64_MAX), game::BallItem::SCORE_CAP);
    p.reset_extra_score();
    p.add_extra_score(-1e30);
    EXPECT_EQ(p.get_score(INT64_MIN), -game::BallItem::SCORE_CAP);
}

TEST(PocketNumbers, SuckShrinksBackAndResetClearsTheRound) {
    TableFixture t;
    Pocket& p = t.pocket(1);
    p.increase_suck(5);
    EXPECT_FLOAT_EQ(p.suck_alpha, 0.0f);  // until the first frame
    t.seconds(0.5);
    EXPECT_FLOAT_EQ(p.suck_alpha, 1.0f);  // fully black while above 1.5
    t.seconds(0.6);
    EXPECT_GT(p.area_scale, 1.0f);
    // The steps add up to 1.1 s at the check above and 1.2 s here, either side of the moment the
    // scale reaches 1.
    t.seconds(0.1);
    EXPECT_FLOAT_EQ(p.area_scale, 1.0f);  // about 1.13 s from 5 back to 1
    EXPECT_FLOAT_EQ(p.suck_alpha, 0.0f);

    p.add_multiplier(2);
    p.add_extra_score(4);
    p.close_pocket();
    p.shield();
    p.add_held_ball(*game::test::make_item("SKULL"));
    p.reset_status();
    // Reset goes back to the starting 2, not to the 4 reached by adding 2 above.
    EXPECT_EQ(p.get_multiplier(), 2.0);
    EXPECT_EQ(p.get_extra_score(), 0);
    EXPECT_FALSE(p.closed);
    EXPECT_FALSE(p.shielded);
    EXPECT_TRUE(p.held_balls.empty());
    EXPECT_FALSE(p.skull_visible);
}

TEST(PocketNumbers, FastBallIsSlowedToThePullSpeed) {
    TableFixture t;
    game::Ball& b = t.place("PLAIN", {0, 0});
    b.set_linear_velocity({2000, 0});
    t.pocket(2).absorb_ball(b);
    // The whole pull speed must be found in x, so a ball that was slowed but also turned off its
    // course would fail.
    EXPECT_NEAR(b.linear_velocity().x, Pocket::PULL_SPEED, 0.01f);
}

// Scene tests on a headless table, at the desktop's 60 and the phones' 140 steps per second.

#include "tests/game/support/table_fixture.h"

#include "game/table/table_layout.h"
#include "game/table/virtual_pocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;
using game::Ball;
using game::TableLayout;
using game::test::TableFixture;
using testing::ElementsAre;

namespace {

// Plays short scenes on a headless table and checks how balls move, fall, score and are saved. The
// test parameter is the physics step rate, and the fixture is built anew for each test at that
// rate, so no state passes from one scene to the next. A scene places balls, sets velocities or a
// pocket's state, then lets time run through the fixture. Results are read back from the balls'
// life flags, the pockets, the score and the trace of events. State has to be set before time
// runs, and several checks depend on how much has passed.
class TableScene : public testing::TestWithParam<int> {
protected:
    TableFixture t{GetParam()};
};

/// A spot on the cloth whose ball already overlaps pocket 0's capture circle.
const Vec2 OVER_POCKET_0{-272.0f, -412.0f};

// Judges the ball's centre alone, with the edge itself counting as on the cloth.
bool on_cloth(Vec2 p) {
    Vec2 half = TableLayout::CLOTH_HALF;
    return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(StepRates, TableScene, testing::Values(60, 140),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

TEST_P(TableScene, BallAtTheSpeedCapStaysOnTheCloth) {
    // Four shots run straight along the axes, and four oblique ones can meet several cushions in
    // two seconds.
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f, 20.0f, 70.0f, 160.0f, 250.0f}) {
        Ball& b = t.place("1-BALL", {0, 100});
        b.set_linear_velocity(Vec2::from_angle(degrees * engine::PI / 180.0f) * 2500.0f);
        for (int frame = 0; frame < 120 && b.life().alive; ++frame) {
            t.frames(1);
            // A falling ball is exempt, since its pocket may pull it beyond the cloth's edge.
            if (b.life().alive && !b.life().falling) {
                ASSERT_TRUE(on_cloth(b.position())) << degrees << " deg at frame " << frame << ": "
                                                    << b.position().x << ", " << b.position().y;
            }
        }
        // The next angle starts from the same spot, so this ball is removed and a frame run before
        // another is placed there.
        b.destroy();
        t.frames(1);
    }
}

// At 400 units per second, 20 frames allow about 133 units of travel, enough to close the 100
// units between the centres. The struck ball must carry on along -y with nearly all the speed,
// leaving the striker under 6% of it.
TEST_P(TableScene, HeadOnHitExchangesVelocities) {
    Ball& a = t.place("1-BALL", {0, 100});
    Ball& b = t.place("2-BALL", {0, 0});
    a.set_linear_velocity({0, -400});
    t.frames(20);
    EXPECT_LT(a.linear_velocity().length(), 0.06f * b.linear_velocity().length());
    EXPECT_LT(b.linear_velocity().y, -100.0f);
    EXPECT_NEAR(b.linear_velocity().x, 0.0f, 1.0f);
}

// Both balls start at 9 units per second. Without an effect the ball must be at exactly zero after
// one frame, not merely slower; with a move direction set, the same speed must grow instead.
TEST_P(TableScene, SlowBallStopsUnlessAnEffectDrivesIt) {
    Ball& slow = t.place("1-BALL", {0, 0});
    slow.set_linear_velocity({9, 0});
    t.frames(1);
    EXPECT_EQ(slow.linear_velocity(), (Vec2{}));
    EXPECT_FALSE(slow.is_moving());

    Ball& driven = t.place("2-BALL", {100, 100});
    driven.set_linear_velocity({9, 0});
    driven.set_move_direction(1.0, {1, 0});
    t.frames(1);
    EXPECT_GT(driven.linear_velocity().length(), 9.0f);
}

TEST_P(TableScene, SpeedIsCapped) {
    Ball& b = t.place("1-BALL", {0, 0});
    b.set_linear_velocity({0, 3000});
    // Called directly, so the clamp from 3000 to 2500 is seen without a physics step changing the
    // speed as well.
    b.before_step(1.0 / GetParam());
    EXPECT_NEAR(b.linear_velocity().length(), 2500.0f, 0.5f);
}

TEST_P(TableScene, PocketedBallScoresThenLeavesAfterItsPull) {
    t.pocket(0).add_extra_score(5);
    t.pocket(0).add_multiplier(1);  // x3
    Ball& b = t.place("PLAIN", {-150, -260}, 4);
    b.set_linear_velocity(Vec2{-150, -260}.direction_to(t.pocket(0).position) * 700.0f);
    // Waits for the capture itself, at most 60 frames, because the pull's timing below counts from
    // that moment.
    int frames = 0;
    while (!b.life().falling && frames++ < 60) t.frames(1);
    ASSERT_TRUE(b.life().falling);
    // The score is paid when the pull ends, not at capture: 0.45 s in, nothing has been added, and
    // a second later all of it has.
    t.seconds(0.45);
    EXPECT_EQ(t.score, 0);  // still being pulled in
    t.seconds(1.0);
    EXPECT_EQ(t.score, 27);  // floor((4 + 5) x 3)
    EXPECT_FALSE(b.is_alive());
    EXPECT_TRUE(b.life().in_graveyard_final);
    EXPECT_THAT(t.trace, ElementsAre("pocketed PLAIN 27"));
    ASSERT_EQ(t.table->graveyard->pocketed_balls.size(), 1u);
    EXPECT_LT(b.position().distance_to(t.table->graveyard->next_ball_position), 0.5f);
}

// The ball lies still over the pocket throughout, so opening must look for balls already inside
// rather than wait for one to enter. Its base score of 3 is doubled by a plain pocket, giving 6.
TEST_P(TableScene, ClosedPocketRefusesAndOpeningTakesWhatLiesInside) {
    t.pocket(0).close_pocket();
    Ball& b = t.place("PLAIN", OVER_POCKET_0, 3);
    t.seconds(1.0);
    EXPECT_TRUE(b.is_alive());
    EXPECT_FALSE(b.life().falling);
    t.pocket(0).open_pocket();
    t.seconds(1.0);
    EXPECT_FALSE(b.is_alive());
    EXPECT_EQ(t.score, 6);
}

// One pocket shield meets three balls. The first uses it up, is sent to the respawn point and is
// marked as broken; the second finds no shield and is lost; the third is already marked, so it is
// lost while the renewed shield stays unspent.
TEST_P(TableScene, PocketShieldSavesOneBallWhoseShieldHasNotBroken) {
    t.pocket(0).shield();
    Ball& first = t.place("FIRST", OVER_POCKET_0, 1);
    t.seconds(1.0);
    EXPECT_TRUE(first.life().alive);
    EXPECT_TRUE(first.is_shield_broken());
    EXPECT_FALSE(t.pocket(0).shielded);
    EXPECT_LT(first.position().distance_to(t.respawn_position), 0.5f);
    EXPECT_EQ(t.score, 2);  // a saved ball still scores

    Ball& second = t.place("SECOND", OVER_POCKET_0, 1);
    t.seconds(1.0);
    EXPECT_FALSE(second.life().alive);

    t.pocket(0).shield();
    Ball& cracked = t.place("CRACKED", OVER_POCKET_0, 1);
    cracked.set_shield_broken(true);
    t.seconds(1.0);
    EXPECT_FALSE(cracked.life().alive);
    EXPECT_TRUE(t.pocket(0).shielded);
}

TEST_P(TableScene, ShieldedBallIsSavedOnceThenLost) {
    Ball& b = t.place("GHOST", OVER_POCKET_0, 2);
    b.set_shield(true);
    t.seconds(1.0);
    EXPECT_TRUE(b.life().alive);
    EXPECT_FALSE(b.is_shielded());
    EXPECT_TRUE(b.is_shield_broken());
    b.set_shield(true);  // a broken shield cannot be renewed
    EXPECT_FALSE(b.is_shielded());
    // Puts the saved ball back over the pocket for a second fall, now with nothing to save it.
    // Both falls score 2 x 2, hence the total of 8.
    b.respawn(OVER_POCKET_0);
    t.seconds(1.0);
    EXPECT_FALSE(b.life().alive);
    EXPECT_EQ(t.score, 8);
}

TEST_P(TableScene, HeldBallsReturnAfterAnObjectBallFallsButNotTheCueBall) {
    t.pocket(0).add_held_ball(*game::test::make_item("SKULL"));
    t.pocket(0).add_held_ball(*game::test::make_item("BONES"));
    Ball& cue = t.place("PLAYER", OVER_POCKET_0);
    cue.make_cue_ball();
    t.seconds(1.0);
    EXPECT_EQ(t.pocket(0).held_balls.size(), 2u);

    // Leaves only the object ball's events, so the check below also fixes their order: the score
    // first, then the held balls in the order they were added.
    t.trace.clear();
    t.place("PLAIN", OVER_POCKET_0, 1);
    t.seconds(1.0);
    EXPECT_THAT(t.trace, ElementsAre("pocketed PLAIN 2", "wisp SKULL", "wisp BONES"));
    EXPECT_TRUE(t.pocket(0).held_balls.empty());
    EXPECT_FALSE(t.pocket(0).skull_visible);
}

// Guards determinism: two tables given the same break must agree on each ball's final place and on
// the score.
TEST_P(TableScene, SameBreakTwiceEndsTheSame) {
    auto play_break = [](int rate) {
        TableFixture f{rate};
        std::vector<Ball*> balls;
        auto spots = TableLayout::rack_positions();
        for (size_t i = 0; i < spots.size(); ++i)
            balls.push_back(&f.place("B" + std::to_string(i), spots[i], 1));
        Ball& cue = f.place("PLAYER", TableLayout::CUE_SPOT);
        cue.make_cue_ball();
        // The small sideways speed keeps the break from being perfectly symmetrical.
        cue.set_linear_velocity({3, -2400});
        f.seconds(6.0);
        std::vector<Vec2> out;
        for (Ball* b : balls) out.push_back(b->position());
        out.push_back(cue.position());
        // The score travels as one more vector, so a single comparison covers it too.
        out.push_back(Vec2{static_cast<float>(f.score), 0});
        return out;
    };
    EXPECT_EQ(play_break(GetParam()), play_break(GetParam()));
}

TEST_P(TableScene, PocketedTwiceInAFrameScoresOnce) {
    Ball& b = t.place("PLAIN", {0, 0}, 6);
    t.frames(1);
    // Two calls with no frame between them: the first pays 6 x 2 = 12 and the second must find the
    // ball already taken.
    b.pocket(nullptr, 2.0);
    b.pocket(nullptr, 2.0);
    EXPECT_EQ(t.score, 12);
    EXPECT_THAT(t.trace, ElementsAre("pocketed PLAIN 12"));
    t.frames(2);
    b.pocket(&t.pocket(1));  // dead since an earlier frame
    EXPECT_EQ(t.score, 12);
}

TEST_P(TableScene, EnergyBallOutlivesItsRestAndIsNeverPocketed) {
    game::EnergyBall& e = t.energy_ball({0, 0}, {20, 0});
    t.seconds(0.5);
    EXPECT_TRUE(e.life().alive);
    t.seconds(0.6);
    EXPECT_FALSE(e.life().alive);
    EXPECT_TRUE(e.life().gone);
    // The ball must have left the physics registry, whether the list is now empty or still holds
    // others.
    EXPECT_TRUE(t.physics.get_balls().empty() ||
                std::find(t.physics.get_balls().begin(), t.physics.get_balls().end(),
                          engine::Handle<Ball>(&e)) == t.physics.get_balls().end());
    // Taken while the object still exists. After the wait only the handle may be asked, as the
    // reference would point to a destroyed ball.
    engine::Handle<Ball> h(&e);
    t.seconds(1.1);
    EXPECT_FALSE(h);

    game::EnergyBall& over = t.energy_ball(OVER_POCKET_0, {});
    t.seconds(0.5);
    EXPECT_TRUE(over.life().alive);
    EXPECT_FALSE(over.life().falling);
    EXPECT_EQ(t.score, 0);
}

// At 60 steps per second the cue ball covers about 41.7 units in a step, more than the 40 between
// the centres, so it could pass the target between two positions. The hit must show in the
// velocities after a single step.
TEST_P(TableScene, CueBallSweepResolvesAFastHitBeforeTheStep) {
    Ball& target = t.place("PLAIN", {0, -30});
    Ball& cue = t.place("PLAYER", {0, 10});
    cue.make_cue_ball();
    t.physics.register_ball(&cue);  // the ball sweep reads the registry
    cue.set_linear_velocity({0, -2500});
    t.world.step(1.0 / GetParam());
    EXPECT_LT(target.linear_velocity().y, -2000.0f);
    EXPECT_GT(cue.linear_velocity().y, -500.0f);
    t.frames(1);
    EXPECT_EQ(cue.ball_contacts().last_collided_ball.get(), &target);
}

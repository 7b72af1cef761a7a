// Droplets and holes on the cloth: the flower limit, growing flowers, what each droplet does to
// a ball that rolls over it, and holes that pocket at their own multiplier.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/effects/droplet.h"
#include "game/table/player_ball.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/wisp_support.h"

namespace game {
namespace {

using engine::Vec2;

// Each test gets a fresh fixture, so the table, the counters and the event trace start over. The
// deck is empty: a test places the card balls it needs itself, and only the cue ball is there from
// the start.
struct DropletTest : ::testing::Test, test::AbilityFixture {
    DropletTest() {
        listen(event::PICKUP_DROPLET, {"1-BALL", "APPLE"});
        listen(event::PICK_CANDY, {"APPLE"});
        use_deck({});
        start_and_rack();
    }
    PlayerBall& cue() { return *game->table_balls.player_ball.get(); }
    TablePickups& pickups() { return game->pickups; }
    /// The last droplet placed, moved to `at` and past its start-up delay.
    Droplet& last_at(Vec2 at) {
        // Takes the newest entry of the list, so call it straight after the spawn, before another
        // droplet is added. Balls that already lie at `at` are under the droplet while the 0.4
        // seconds run.
        Droplet& drop = *pickups().get_droplets().back();
        drop.set_position(at);
        seconds(0.4);
        return drop;
    }
    /// Sends `ball` across `at` from the left at `speed`.
    void roll_over(Ball& ball, Vec2 at, float speed = 300.0f) {
        // Twenty frames are a third of a second, so at 300 a ball covers at most 100 units: from
        // 60 left of the spot to 40 past it. A much slower ball would stop short of the droplet.
        ball.set_position(at - Vec2{60.0f, 0.0f});
        ball.set_linear_velocity({speed, 0.0f});
        frames(20);
    }
    int pickup_events() const { return static_cast<int>(trace_of({"PICKUP-DROPLET"}).size()); }
};

TEST_F(DropletTest, FlowersStopAtTheLimitAndGrowARandomFlowerInstead) {
    // The first twenty calls plant flowers of power 1. The twenty-first finds the table full and
    // adds its power to one of them, so the powers add up to 21 while the list stays at 20. The
    // sum is compared because the flower that grows is picked at random. The achievement counter
    // takes the refused planting too.
    for (int i = 0; i < 21; ++i) pickups().spawn_flower();
    std::vector<Droplet*> flowers = pickups().get_flowers();
    ASSERT_EQ(flowers.size(), 20u);
    EXPECT_EQ(game->spawner.flower_count, 20);
    int power = 0;
    for (Droplet* flower : flowers) power += flower->flower_power;
    EXPECT_EQ(power, 21);
    EXPECT_EQ(game->counters.ach_data_planted_flowers_count, 21);
}

TEST_F(DropletTest, TheLotusRootSnackLowersTheLimitToFive) {
    obtain("LOTUS-ROOT");
    for (int i = 0; i < 6; ++i) pickups().spawn_flower();
    EXPECT_EQ(pickups().get_flowers().size(), 5u);
}

TEST_F(DropletTest, FlowersArePlantedAtTheirSizeAndTheFirstOfTheBiggestGrows) {
    pickups().spawn_flower(3);
    pickups().spawn_flower(3);
    std::vector<Droplet*> flowers = pickups().get_flowers();
    EXPECT_EQ(flowers[0]->flower_power, 3);
    // Both flowers have power 3, so this is a tie and the earlier one in the list wins: 3 + 2 = 5.
    // The label has to follow the new power.
    pickups().grow_biggest_flower(2);
    EXPECT_EQ(flowers[0]->flower_power, 5);
    EXPECT_EQ(flowers[1]->flower_power, 3);
    EXPECT_EQ(flowers[0]->label, "5");
}

TEST_F(DropletTest, WithoutFlowersTheFlowerDirectionIsARandomUnitVector) {
    EXPECT_NEAR(pickups().get_closest_flower_dir({10.0f, 10.0f}).length(), 1.0f, 1e-5f);
    pickups().spawn_flower(1, Vec2{100.0f, 0.0f});
    pickups().spawn_flower(1, Vec2{0.0f, 50.0f});
    // With flowers about, the result is the whole offset to the nearest one, not a unit vector:
    // the flower 50 away beats the one 100 away and the length stays 50.
    EXPECT_EQ(pickups().get_closest_flower_dir({0.0f, 0.0f}), (Vec2{0.0f, 50.0f}));
}

TEST_F(DropletTest, TheShopTakesNoThornsFlowersCandiesOrHolesButOilStillLands) {
    game->round.in_shop = true;
    pickups().spawn_thorn();
    pickups().spawn_flower();
    pickups().spawn_candy();
    // A hole reports its refusal with a null pointer. For the three spawns above, the empty
    // droplet list is the evidence.
    EXPECT_EQ(pickups().spawn_hole(1), nullptr);
    EXPECT_TRUE(pickups().get_droplets().empty());
    pickups().spawn_oil();
    EXPECT_EQ(pickups().get_droplets().size(), 1u);
}

TEST_F(DropletTest, ARemovedDropletLeavesTheListAndTheFlowerCountOnce) {
    pickups().spawn_flower();
    Droplet& flower = *pickups().get_flowers().front();
    // The second call goes to the same object, which must still exist after the first. The count
    // has to end at 0 and not at -1, or the flower limit would let one flower too many through.
    flower.remove();
    flower.remove();
    EXPECT_EQ(game->spawner.flower_count, 0);
    EXPECT_TRUE(pickups().get_droplets().empty());
}

TEST_F(DropletTest, ACardBallTakesAFlowersPowerAtOnceButTheCueBallLeavesIt) {
    Ball& ball = place("1-BALL");
    int64_t before = ball.get_score();
    pickups().spawn_flower(3);
    last_at({0.0f, 0.0f});
    // The cue ball goes first, while the flower is still there to be taken. It is then parked at y
    // 300 so that it can't stand in the card ball's way.
    roll_over(cue(), {0.0f, 0.0f});
    EXPECT_EQ(pickups().get_flowers().size(), 1u);
    EXPECT_EQ(pickup_events(), 0) << "the cue ball runs no abilities";
    cue().set_position({0.0f, 300.0f});
    roll_over(ball, {0.0f, 0.0f});
    // The flower's power is added during the roll itself, with no wisp to wait for.
    EXPECT_EQ(ball.get_score(), before + 3);
    EXPECT_TRUE(test::flying_wisps().empty()) << "no wisp";
    EXPECT_TRUE(pickups().get_flowers().empty());
    EXPECT_EQ(pickup_events(), 1);
}

TEST_F(DropletTest, SpentFlowersBuffTheBallNearestEach) {
    Ball& ball = place("1-BALL");
    ball.set_position({0.0f, 0.0f});
    int64_t before = ball.get_score();
    pickups().spawn_flower(2, Vec2{100.0f, 0.0f});
    pickups().spawn_flower(3, Vec2{-100.0f, 0.0f});
    // Five is exactly 2 + 3, so both flowers are used up. They leave the count at once, but the
    // ball's score changes only when their two wisps land.
    pickups().spend_flowers(5);
    EXPECT_EQ(game->spawner.flower_count, 0);
    EXPECT_EQ(test::flying_wisps().size(), 2u);
    test::land_wisps();
    EXPECT_EQ(ball.get_score(), before + 5);
}

TEST_F(DropletTest, OilPushesFourTimesFadingAndThenGoes) {
    Ball& ball = place("1-BALL");
    pickups().spawn_oil();
    Droplet& oil = last_at({0.0f, 0.0f});
    engine::Handle<Droplet> slick(&oil);
    // The alpha follows the pushes still left: 0.85 times 3/3, 2/3 and 1/3 after the first three
    // rolls. The fourth push uses up the oil, so it is checked through the handle and no longer
    // through `oil`.
    const std::vector<float> alphas = {0.85f, 0.85f * 2 / 3, 0.85f / 3};
    for (float alpha : alphas) {
        roll_over(ball, {0.0f, 0.0f});
        EXPECT_NEAR(oil.alpha, alpha, 1e-4f);
    }
    roll_over(ball, {0.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(slick);
    EXPECT_EQ(pickup_events(), 4);
}

TEST_F(DropletTest, OilIgnoresABallAtRest) {
    Ball& ball = place("1-BALL");
    pickups().spawn_oil();
    // The oil is put right under the resting ball, so the two overlap throughout. Contact alone
    // must cost no charge and raise no event.
    Droplet& oil = last_at(ball.position());
    frames(3);
    EXPECT_EQ(oil.charges, Droplet::OIL_CHARGES);
    EXPECT_EQ(pickup_events(), 0);
}

TEST_F(DropletTest, AThornBrakesABallAndIsUsedUp) {
    Ball& ball = place("1-BALL");
    pickups().spawn_thorn();
    last_at({0.0f, 0.0f});
    roll_over(ball, {0.0f, 0.0f}, 600.0f);
    // The ball set out at 600, so it has lost more than nine tenths of its speed within twenty
    // frames.
    EXPECT_LT(ball.linear_velocity().length(), 60.0f);
    EXPECT_TRUE(pickups().get_droplets().empty());
    EXPECT_EQ(pickup_events(), 1);
}

TEST_F(DropletTest, ALaunchPadCatchesABallAndFiresItAlongItsArrowButLetsTheCueBallBy) {
    Ball& ball = place("1-BALL");
    pickups().spawn_launchpad();
    Droplet& pad = last_at({0.0f, 0.0f});
    engine::Handle<Droplet> held_by(&pad);
    // The arrow is copied now because the pad is gone by the time the shot is measured.
    Vec2 arrow = pad.dir;
    roll_over(cue(), {0.0f, 0.0f});
    EXPECT_FALSE(pad.ball_held);
    cue().set_position({0.0f, 300.0f});
    // The cue ball is stopped as well as moved, or it would roll on from its new place while the
    // pad holds the other ball.
    cue().set_linear_velocity({});
    roll_over(ball, {0.0f, 0.0f});
    EXPECT_EQ(pad.ball_held.get(), &ball);
    EXPECT_TRUE(until([&] { return !held_by; }, 1.1));
    frames(3);
    EXPECT_GT(ball.linear_velocity().normalized().dot(arrow), 0.99f);
    // Speed times mass is the impulse the ball received, so this holds whatever the ball weighs.
    // It is twice the ordinary push, within 60.
    EXPECT_NEAR(ball.linear_velocity().length() * ball.mass(), 2.0f * Ball::PUSH_IMPULSE, 60.0f);
}

TEST_F(DropletTest, ALaunchPadWhoseBallLeftTheTableFiresNothingAndGoes) {
    Ball& ball = place("1-BALL");
    pickups().spawn_launchpad();
    engine::Handle<Droplet> pad(&last_at({0.0f, 0.0f}));
    roll_over(ball, {0.0f, 0.0f});
    ASSERT_EQ(pad->ball_held.get(), &ball);
    // The pad still holds the ball when it is destroyed. The pad has to notice that its handle is
    // empty and end without a shot.
    ball.destroy();
    frames(2);
    EXPECT_FALSE(pad);
}

TEST_F(DropletTest, AFlameLightsACardBallOnceAndIgnoresTheCueBall) {
    Ball& ball = place("1-BALL");
    pickups().spawn_flame();
    last_at({0.0f, 0.0f});
    roll_over(cue(), {0.0f, 0.0f});
    EXPECT_EQ(pickups().get_droplets().size(), 1u) << "the cue ball has no card";
    cue().set_position({0.0f, 300.0f});
    roll_over(ball, {0.0f, 0.0f});
    EXPECT_TRUE(ball.is_on_fire());
    EXPECT_TRUE(pickups().get_droplets().empty());
}

TEST_F(DropletTest, TheCueBallCollectsACandyAndANewOneIsPlaced) {
    Ball& apple = place("APPLE");
    apple.set_position({200.0f, -300.0f});
    pickups().spawn_candy();
    Droplet& candy = last_at({0.0f, 0.0f});
    engine::Handle<Droplet> first(&candy);
    Ball& ball = place("1-BALL");
    roll_over(ball, {0.0f, 0.0f});
    EXPECT_TRUE(first) << "table balls leave candies";
    ball.set_position({-200.0f, 300.0f});
    ball.set_linear_velocity({});
    roll_over(cue(), {0.0f, 0.0f});
    frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(trace_of({"PICK-CANDY"}).size(), 2u);  // the broadcast and APPLE's run
    // One candy lies on the table although the first one's handle is empty, so this is the
    // replacement.
    ASSERT_EQ(pickups().get_droplets().size(), 1u);
    EXPECT_EQ(pickups().get_droplets().front()->droplet_type, Droplet::CANDY);
}

TEST(Droplet, DampenedValueRisesFromOneTowardThree) {
    struct Row {
        float x, want;
    };
    // The rows fit 3 - 8 / (x + 3), held at 1 below x = 1: for 2 that is 3 - 8/5 = 1.4, for 5 it
    // is 3 - 1 = 2. At 0.5 the formula alone would give about 0.71.
    for (Row row : std::vector<Row>{{0.5f, 1.0f}, {1.0f, 1.0f}, {2.0f, 1.4f}, {5.0f, 2.0f}})
        EXPECT_NEAR(Droplet::dampened_value(row.x), row.want, 1e-5f) << row.x;
    EXPECT_LT(Droplet::dampened_value(1e6f), 3.0f);
    EXPECT_GT(Droplet::dampened_value(1e6f), 2.99f);
}

TEST_F(DropletTest, HolesPocketAtLevelPlusOneUpToTenARound) {
    Pocket* hole = pickups().spawn_hole(3);
    ASSERT_NE(hole, nullptr);
    EXPECT_DOUBLE_EQ(hole->get_multiplier(), 4.0);
    EXPECT_FALSE(hole->closeable);
    EXPECT_EQ(game->spawner.pockets.back(), hole);
    // Nine more make ten with the level 3 hole, and the eleventh is refused. The sixteen pockets
    // are these ten and the six that were there before.
    for (int i = 0; i < 9; ++i) EXPECT_NE(pickups().spawn_hole(1), nullptr);
    EXPECT_EQ(pickups().spawn_hole(1), nullptr);
    EXPECT_EQ(game->spawner.pockets.size(), 16u);

    Ball& ball = place("1-BALL");
    int64_t before = game->scoring.score;
    ball.set_position(hole->position);
    seconds(1.0);
    EXPECT_FALSE(ball.is_alive());
    // The hole was spawned at level 3, so the ball's own score counts 3 + 1 = 4 times. The ball is
    // off the table by now, but its item can still be read.
    EXPECT_EQ(game->scoring.score - before, ball.ball_item()->get_score() * 4);
}

}  // namespace
}  // namespace game

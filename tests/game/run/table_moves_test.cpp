// Abilities' pushes on the table's balls: explosions fall off with distance, the cue ball's
// share and edge, the tornado, the tiger, and the random choices of the shooters.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "game/effects/tiger_push.h"
#include "game/table/player_ball.h"
#include "tests/game/support/ability_fixture.h"
#include "tests/game/support/wisp_support.h"

namespace game {
namespace {

using engine::Vec2;

// Every test begins on a racked table with an empty deck, so the ball counts asserted below come
// only from the balls a test places itself, plus the cue ball.
struct TableMovesTest : ::testing::Test, test::AbilityFixture {
    TableMovesTest() {
        use_deck({});
        start_and_rack();
    }
    PlayerBall& cue() { return *game->table_balls.player_ball.get(); }
    Ball& place_at(Vec2 at, const std::string& id = "1-BALL") {
        Ball& ball = place(id);
        ball.set_position(at);
        return ball;
    }
    /// The strength of the push a ball took: its impulse over the 600 of strength 1.
    static float strength_of(const Ball& ball) {
        // Velocity times mass is the momentum gained, so a heavy and a light ball given the same
        // push read the same strength. The reading is a push's strength only if the ball was at
        // rest before it, which is why tests zero or check velocities between pushes.
        return ball.linear_velocity().length() * ball.mass() / Ball::PUSH_IMPULSE;
    }
};

TEST_F(TableMovesTest, ExplosionsFallOffWithDistanceAndGiveTheCueBallItsShare) {
    struct Row {
        const char* what;
        bool around_ball;  // `boom` of a level-3 ball, else `boom_pos`
        float ball_distance;
        float cue_distance;
        float ball_strength;
        float cue_strength;
    };
    // The numbers fit a linear fall-off over a radius of 200. `boom_pos` starts from strength 1,
    // so at 50 the ball gets 1 - 50/200 = 0.75 and the cue ball half of that, 0.375; at 150 the
    // cue ball gets 0.25 / 2 = 0.125. The level-3 ball starts from 1.5, so at 100 both get 0.75,
    // with no halving for the cue ball. A ball exactly at the centre has no direction to be pushed
    // in and stays still.
    const std::vector<Row> rows = {
        {"level 3 at half the radius", true, 100.0f, 100.0f, 0.75f, 0.75f},
        {"a point at a quarter of the radius", false, 50.0f, 50.0f, 0.75f, 0.375f},
        {"both exactly at the edge", true, 200.0f, 200.0f, 0.0f, 0.0f},
        {"a ball at the very centre", false, 0.0f, 150.0f, 0.0f, 0.125f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vec2 center{0.0f, -100.0f};
        // A null `source` selects the `boom_pos` branch below. The exploding ball sits at the
        // centre itself, so both kinds of row measure their distances from the same point.
        Ball* source = row.around_ball ? &place_at(center, "APPLE") : nullptr;
        Ball& ball = place_at(center + Vec2{row.ball_distance, 0.0f});
        cue().set_position(center + Vec2{0.0f, row.cue_distance});
        if (source) {
            source->set_level(3);
            game->moves.boom(*source);
        } else {
            game->moves.boom_pos(center);
        }
        frames(3);
        EXPECT_NEAR(strength_of(ball), row.ball_strength, 0.03f);
        EXPECT_NEAR(strength_of(cue()), row.cue_strength, 0.03f);
        // The cue ball is the one ball that lives through all rows, so its velocity is zeroed
        // here; otherwise the push of one row would add to the strength measured in the next.
        if (source) source->destroy();
        ball.destroy();
        cue().set_linear_velocity({});
        frames(1);
    }
}

TEST_F(TableMovesTest, TheTornadoPullsEveryBallToTheCentreButNeverTheCueBall) {
    Ball& left = place_at({-150.0f, 0.0f});
    Ball& below = place_at({0.0f, 200.0f});
    // The cue ball stands away from the centre, because a pull on a ball already there would have
    // no direction and the check could not notice it.
    cue().set_position({100.0f, 100.0f});
    game->moves.tornado(0.3f);
    frames(3);
    EXPECT_GT(left.linear_velocity().x, 0.0f);
    // Y grows downward on the table: the ball at y = 200 lies below the centre, so a pull toward
    // the centre gives it a negative y velocity.
    EXPECT_LT(below.linear_velocity().y, 0.0f);
    EXPECT_NEAR(strength_of(left), 0.3f, 0.03f);
    EXPECT_EQ(cue().linear_velocity(), Vec2{});
}

TEST_F(TableMovesTest, RandomChoicesTakeEachBallOnceAndLightOnesFirstWhenAsked) {
    std::vector<Ball*> light, normal;
    for (int i = 0; i < 2; ++i) {
        light.push_back(&place_at({-200.0f + 60.0f * static_cast<float>(i), -300.0f}));
        light.back()->set_weight(BallItem::WEIGHT_LEVEL::LIGHT);
    }
    for (int i = 0; i < 3; ++i)
        normal.push_back(&place_at({-200.0f + 60.0f * static_cast<float>(i), 0.0f}));
    // Twenty draws make a lucky pass practically impossible: a uniform choice of two from these
    // five balls would hit exactly the two light ones only once in ten draws. Sets are compared
    // because the order of a choice is free.
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<Ball*> small = game->moves.choose_random_balls(2, nullptr, true);
        EXPECT_EQ(std::set<Ball*>(small.begin(), small.end()),
                  std::set<Ball*>(light.begin(), light.end()));
    }
    // Asking for more than there are must give what is left, not repeats or nulls: five balls
    // placed, less the excluded one, is four. The set built below has the same size only if no
    // ball came twice.
    std::vector<Ball*> all = game->moves.choose_random_balls(50, normal[0]);
    EXPECT_EQ(all.size(), 4u) << "every ball once, never the excluded one nor the cue ball";
    EXPECT_EQ(std::set<Ball*>(all.begin(), all.end()).size(), 4u);
    EXPECT_EQ(std::count(all.begin(), all.end(), normal[0]), 0);
    EXPECT_TRUE(game->moves.choose_random_balls(0).empty());
}

TEST_F(TableMovesTest, TheConveyorPushesEveryBallTheSameWay) {
    Ball& a = place_at({-150.0f, 0.0f});
    Ball& b = place_at({150.0f, -200.0f});
    // The common direction is random, so the test cannot name it; it compares the two balls with
    // each other. A dot product of 1 between unit vectors means the same direction, and the length
    // check makes sure that there was a push at all.
    game->moves.shoot_all_random(0.4f);
    frames(10);
    Vec2 da = a.linear_velocity().normalized(), db = b.linear_velocity().normalized();
    EXPECT_GT(a.linear_velocity().length(), 0.0f);
    EXPECT_NEAR(da.dot(db), 1.0f, 1e-3f);
}

TEST_F(TableMovesTest, TheTigerShootsEveryActiveBallAsItsSlashesLand) {
    place_at({-150.0f, 0.0f});
    place_at({150.0f, -200.0f});
    // The balls have to be at rest first, or movement left over from placing them would fail the
    // check made before the slashes land.
    settle();
    game->moves.tiger_push(6.0f);
    frames(3);
    for (Ball* ball : game->table_balls.get_active_balls())
        EXPECT_FALSE(ball->is_moving()) << "not before the slashes land";
    // This wait comes on top of the three frames already run, so the push moment has surely passed
    // when the second loop looks.
    seconds(TigerPush::PUSH_TIME + 0.1);
    for (Ball* ball : game->table_balls.get_active_balls()) EXPECT_TRUE(ball->is_moving());
}

TEST_F(TableMovesTest, ATeleportedBallLandsClearOfTheOthersAndKeepsItsVelocity) {
    Ball& ball = place_at({0.0f, 0.0f});
    Ball& other = place_at({100.0f, 0.0f});
    ball.set_linear_velocity({30.0f, 40.0f});
    game->moves.teleport_ball_randomly(ball);
    // The landing place is random, so only its clearance is checked, against both balls it could
    // hit: the placed one and the cue ball. No frame runs after the jump, so nothing but the
    // teleport itself could have changed the velocity.
    EXPECT_GE(ball.position().distance_to(other.position()), 40.0f);
    EXPECT_GE(ball.position().distance_to(cue().position()), 40.0f);
    EXPECT_NEAR(ball.linear_velocity().distance_to({30.0f, 40.0f}), 0.0f, 1e-3f);
}

TEST_F(TableMovesTest, WispBorneMovesActOnArrival) {
    struct Row {
        const char* what;
        std::function<void(TableMoves&, Ball&)> send;
        // `check` gets the fixture, since some rows must run frames or ask the spawner, and the
        // position before the move, which only the jump needs.
        std::function<void(TableMovesTest&, Ball&, Vec2)> check;
    };
    // The strength asked for is not the strength measured: a shot of 2 arrives as 3, and a nudge
    // of 1 as 0.5. The pocketing and jump rows look at once after landing, while the pushes need a
    // few frames to show as velocity.
    const std::vector<Row> rows = {
        {"a shot", [](TableMoves& m, Ball& b) { m.shoot_specific({}, &b, 2.0f); },
         [](TableMovesTest& t, Ball& b, Vec2) {
             t.frames(3);
             EXPECT_NEAR(strength_of(b), 3.0f, 0.1f);
         }},
        {"a nudge toward the nearest pocket",
         [](TableMoves& m, Ball& b) { m.nudge_specific({}, &b, 1.0f); },
         [](TableMovesTest& t, Ball& b, Vec2) {
             t.frames(3);
             Pocket* pocket = t.game->spawner.get_closest_pocket(b.position());
             EXPECT_GT(
                 b.linear_velocity().normalized().dot(b.position().direction_to(pocket->position)),
                 0.99f);
             EXPECT_NEAR(strength_of(b), 0.5f, 0.03f);
         }},
        {"a shielding nudge", [](TableMoves& m, Ball& b) { m.shield_nudge_specific({}, &b); },
         [](TableMovesTest& t, Ball& b, Vec2) {
             t.frames(3);
             EXPECT_TRUE(b.is_shielded());
             EXPECT_NEAR(strength_of(b), 1.5f, 0.06f);
         }},
        {"a pocketing at three times",
         [](TableMoves& m, Ball& b) { m.pocket_specific({}, &b, 3.0); },
         [](TableMovesTest& t, Ball& b, Vec2) {
             EXPECT_FALSE(b.is_alive());
             EXPECT_EQ(t.game->scoring.score, b.ball_item()->get_score() * 3);
         }},
        {"a jump",
         [](TableMoves& m, Ball& b) { m.teleport_balls_randomly_with_wisp(1, b.position()); },
         [](TableMovesTest&, Ball& b, Vec2 before) { EXPECT_NE(b.position(), before); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Ball& ball = place_at({-100.0f, -150.0f});
        row.send(game->moves, ball);
        // Exactly one wisp also proves that the row before left none in flight, which `land_wisps`
        // would otherwise land together with this one.
        ASSERT_EQ(test::flying_wisps().size(), 1u);
        EXPECT_EQ(ball.linear_velocity(), Vec2{}) << "nothing before the wisp lands";
        test::land_wisps();
        row.check(*this, ball, {-100.0f, -150.0f});
        ball.destroy();
        // The pocketing row compares the whole score with three times the ball's own, so each row
        // has to start from zero.
        game->scoring.score = 0;
        frames(1);
    }
}

TEST_F(TableMovesTest, RandomSendersSendOneWispPerChosenBallAndNoneToAnEmptyChoice) {
    for (int i = 0; i < 3; ++i) place_at({-150.0f + 100.0f * static_cast<float>(i), 0.0f});
    // Ten shots are asked of three balls: the number of wisps is bounded by the balls, and no ball
    // is targeted twice to fill up the count.
    game->moves.shoot_random(10, {}, 0);
    std::vector<Wisp*> shots = test::flying_wisps();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_TRUE(shots[0]->cargo.allow_random_retarget);
    EXPECT_EQ(shots[0]->effect, "wheel");
    // Landing the shots empties the air, so the counts below see only the wisps sent by the calls
    // that follow.
    test::land_wisps();
    game->moves.teleport_balls_randomly_with_wisp(0, cue().position());
    game->moves.nudge_random(0, {});
    EXPECT_TRUE(test::flying_wisps().empty());
    // The return value tells whether a wisp was sent: a choice of zero balls gives false, and the
    // highest ball gives true with one wisp in flight.
    EXPECT_FALSE(game->moves.pocket_lowest(0, {}));
    EXPECT_TRUE(game->moves.pocket_highest({}));
    EXPECT_EQ(test::flying_wisps().size(), 1u);
}

TEST_F(TableMovesTest, PocketingTheLowestPicksEitherOfTwoEqualBalls) {
    Ball& a = place_at({-100.0f, 0.0f});
    Ball& b = place_at({100.0f, 0.0f});
    // The third ball scores higher than the other two and must never turn up in `picked`.
    place_at({0.0f, -200.0f}).set_score(50);
    std::set<Ball*> picked;
    // The loop stops once both balls have been seen. With an even choice, thirty draws that all
    // name the same ball have a chance of 1 in 2^29, so a failure means the pick is biased.
    for (int i = 0; i < 30 && picked.size() < 2; ++i) {
        ASSERT_TRUE(game->moves.pocket_lowest(1, {}));
        picked.insert(test::flying_wisps().back()->target.ball.get());
        // The wisps are removed before they land, so neither ball is pocketed and each draw
        // chooses from the same table.
        Global::get().wisps.clear_wisps();
    }
    EXPECT_EQ(picked, (std::set<Ball*>{&a, &b}));
}

TEST_F(TableMovesTest, ARandomExplosionGoesOffWhereItsWispLands) {
    Ball& ball = place_at({0.0f, 0.0f});
    Wisp* wisp = game->moves.random_boom({0.0f, 300.0f});
    ASSERT_NE(wisp, nullptr);
    // The landing point is random, so it is set by hand to make the result exact. The ball lies 60
    // to the left of it and is pushed left with 1 - 60/200 = 0.7, as in the `boom_pos` rows above.
    wisp->target.point = Vec2{60.0f, 0.0f};
    test::land_wisps();
    frames(3);
    EXPECT_LT(ball.linear_velocity().x, 0.0f);
    EXPECT_NEAR(strength_of(ball), 0.7f, 0.03f);
}

}  // namespace
}  // namespace game

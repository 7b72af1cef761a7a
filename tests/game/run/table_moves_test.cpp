// Abilities' pushes on the table's balls: explosions fall off with distance, the cue ball's
// share and edge, the tornado, and the random choices of the shooters.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/table/player_ball.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using engine::Vec2;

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
    const std::vector<Row> rows = {
        {"level 3 at half the radius", true, 100.0f, 100.0f, 0.75f, 0.75f},
        {"a point at a quarter of the radius", false, 50.0f, 50.0f, 0.75f, 0.375f},
        {"both exactly at the edge", true, 200.0f, 200.0f, 0.0f, 0.0f},
        {"a ball at the very centre", false, 0.0f, 150.0f, 0.0f, 0.125f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vec2 center{0.0f, -100.0f};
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
        if (source) source->destroy();
        ball.destroy();
        cue().set_linear_velocity({});
        frames(1);
    }
}

TEST_F(TableMovesTest, TheTornadoPullsEveryBallToTheCentreButNeverTheCueBall) {
    Ball& left = place_at({-150.0f, 0.0f});
    Ball& below = place_at({0.0f, 200.0f});
    cue().set_position({100.0f, 100.0f});
    game->moves.tornado(0.3f);
    frames(3);
    EXPECT_GT(left.linear_velocity().x, 0.0f);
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
    for (int draw = 0; draw < 20; ++draw) {
        std::vector<Ball*> small = game->moves.choose_random_balls(2, nullptr, true);
        EXPECT_EQ(std::set<Ball*>(small.begin(), small.end()),
                  std::set<Ball*>(light.begin(), light.end()));
    }
    std::vector<Ball*> all = game->moves.choose_random_balls(50, normal[0]);
    EXPECT_EQ(all.size(), 4u) << "every ball once, never the excluded one nor the cue ball";
    EXPECT_EQ(std::set<Ball*>(all.begin(), all.end()).size(), 4u);
    EXPECT_EQ(std::count(all.begin(), all.end(), normal[0]), 0);
    EXPECT_TRUE(game->moves.choose_random_balls(0).empty());
}

TEST_F(TableMovesTest, TheConveyorPushesEveryBallTheSameWay) {
    Ball& a = place_at({-150.0f, 0.0f});
    Ball& b = place_at({150.0f, -200.0f});
    game->moves.shoot_all_random(0.4f);
    frames(10);
    Vec2 da = a.linear_velocity().normalized(), db = b.linear_velocity().normalized();
    EXPECT_GT(a.linear_velocity().length(), 0.0f);
    EXPECT_NEAR(da.dot(db), 1.0f, 1e-3f);
}

TEST_F(TableMovesTest, ATeleportedBallLandsClearOfTheOthersAndKeepsItsVelocity) {
    Ball& ball = place_at({0.0f, 0.0f});
    Ball& other = place_at({100.0f, 0.0f});
    ball.set_linear_velocity({30.0f, 40.0f});
    game->moves.teleport_ball_randomly(ball);
    EXPECT_GE(ball.position().distance_to(other.position()), 40.0f);
    EXPECT_GE(ball.position().distance_to(cue().position()), 40.0f);
    EXPECT_NEAR(ball.linear_velocity().distance_to({30.0f, 40.0f}), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game

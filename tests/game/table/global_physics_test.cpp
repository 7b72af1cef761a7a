/*
 * Checks the geometry behind the aim line: casts of the cue ball against cushions and balls, the
 * ray tests beneath them, and the prediction of an impact between two balls. The cast and wall
 * tests share one fixture under two suite names, and each test starts with no cushions and
 * registers the shapes it needs before casting. Shapes are tested grown by the moving ball's
 * radius, so the ball itself can be treated as a point and reported hits are positions of its
 * centre. The impact cases at the end need no fixture, since they call a static function on plain
 * numbers.
 */
#include "game/table/global_physics.h"

#include "engine/core/random.h"
#include "game/services/global.h"
#include "game/table/table_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using engine::Vec2;
using game::AimCast;
using game::CastTarget;
using game::CushionShape;
using game::GlobalPhysics;

namespace {

constexpr float EPS = 0.01f;

void expect_near(Vec2 got, Vec2 want, float eps = EPS) {
    EXPECT_NEAR(got.x, want.x, eps) << "x";
    EXPECT_NEAR(got.y, want.y, eps) << "y";
}

/// The casts read the developer switches of Global.
struct Casts : testing::Test {
    // Declared before the physics so that it is constructed first and destroyed last; a test
    // changes a switch here and the next cast sees it.
    game::Global global;
    GlobalPhysics physics;
};

/// A cushion whose near face (grown by the cue ball's radius) lies `distance` ahead on +x.
CushionShape wall_ahead(float distance) {
    // For a distance of 50 and a radius of 17 the real face stands at 67, and the 20 wide box is
    // centred on 77. Growing it by the radius brings the face back to 50, where the ball's centre
    // stops. The height of 2000 keeps its ends far from the rays.
    float face = distance + GlobalPhysics::PLAYER_RADIUS;
    return CushionShape::rectangle({face + 10.0f, 0.0f}, {20.0f, 2000.0f});
}

}  // namespace

using GlobalPhysicsCast = Casts;
using GlobalPhysicsWalls = Casts;

// Two balls of radius 17 touch with their centres 34 apart, so the path ends at 100 - 34 = 66,
// well before the cushion at 500.
TEST_F(GlobalPhysicsCast, StraightAtABallEndsAtTheGhostBall) {
    physics.register_shape(wall_ahead(500));
    std::vector<CastTarget> balls = {{{}, {100, 0}, 17}};
    AimCast cast = physics.cast_among({0, 0}, {1, 0}, balls);
    EXPECT_EQ(cast.target, 0);
    ASSERT_EQ(cast.points.size(), 2u);
    expect_near(cast.points[1], {66, 0});
    expect_near(cast.direction, {1, 0});
}

TEST_F(GlobalPhysicsCast, BouncesOffACushionBeforeTheBall) {
    physics.register_shape(wall_ahead(50));
    std::vector<CastTarget> balls = {{{}, {200, 0}, 17}};
    AimCast cast = physics.cast_among({0, 0}, {1, 0}, balls);
    // Straight back off the cushion: the bounce point lies one unit past the contact.
    ASSERT_GE(cast.points.size(), 2u);
    // The centre meets the cushion at 50 and the point is set one unit along the outgoing
    // direction, 50 - 1 = 49. The ball at 200 stands behind the cushion and must not be reported.
    expect_near(cast.points[1], {49, 0});
    expect_near(cast.direction, {-1, 0});
    EXPECT_EQ(cast.target, -1);

    // The last argument limits the bounces: with one allowed, the path holds just the start and
    // the bounce point.
    AimCast one = physics.cast_among({0, 0}, {1, 0}, balls, 1);
    ASSERT_EQ(one.points.size(), 2u);
    expect_near(one.points[1], {49, 0});
    EXPECT_EQ(one.target, -1);
}

// Ball contact (100 - 34) and cushion contact are both at 66, and the tie must go to the ball.
TEST_F(GlobalPhysicsCast, BallAsFarAsTheCushionIsHit) {
    physics.register_shape(wall_ahead(66));
    std::vector<CastTarget> balls = {{{}, {100, 0}, 17}};
    AimCast cast = physics.cast_among({0, 0}, {1, 0}, balls);
    EXPECT_EQ(cast.target, 0);
}

TEST_F(GlobalPhysicsCast, StartingAgainstABallReportsIt) {
    physics.register_shape(wall_ahead(500));
    // The centres are 10 apart, less than the 34 of touching, so the cast begins in overlap. That
    // ball is the answer, not the clear one further along the ray.
    std::vector<CastTarget> balls = {{{}, {10, 0}, 17}, {{}, {200, 0}, 17}};
    AimCast cast = physics.cast_among({0, 0}, {1, 0}, balls);
    EXPECT_EQ(cast.target, 0);
}

TEST_F(GlobalPhysicsCast, NoCushionAheadStillMeetsABall) {
    std::vector<CastTarget> balls = {{{}, {100, 0}, 17}};
    AimCast cast = physics.cast_among({0, 0}, {1, 0}, balls);
    EXPECT_EQ(cast.target, 0);
    // With neither cushion nor ball to meet, the path is not stretched to some far end: it holds
    // the start alone.
    AimCast empty = physics.cast_among({0, 0}, {1, 0}, {});
    EXPECT_THAT(empty.points, testing::ElementsAre(Vec2{0, 0}));
}

TEST_F(GlobalPhysicsCast, DisabledPredictionsAnswerWithTheStartOnly) {
    global.debug_disable_predictions = true;
    physics.register_shape(wall_ahead(50));
    std::vector<CastTarget> balls = {{{}, {100, 0}, 17}};
    AimCast cast = physics.cast_among({3, 4}, {1, 0}, balls);
    EXPECT_THAT(cast.points, testing::ElementsAre(Vec2{3, 4}));
    EXPECT_EQ(cast.target, -1);
    // The direction is a fixed upward one, not the (1, 0) that was asked for.
    EXPECT_EQ(cast.direction, (Vec2{0, -1}));
}

TEST_F(GlobalPhysicsWalls, InsideShapes) {
    // Inside a grown box the exit point is reported; inside a grown circle nothing is.
    auto box = GlobalPhysics::ray_intersect_aabb({0, 0}, {1, 0}, {-10, -10}, {10, 10});
    ASSERT_TRUE(box);
    expect_near(box->point, {10, 0});
    expect_near(box->normal, {1, 0});
    EXPECT_NEAR(box->distance, 10, EPS);
    // The start is 5 from the centre, inside the grown radius of 10 + 17 = 27. From outside, the
    // hit below comes at 100 - 27 = 73.
    EXPECT_FALSE(GlobalPhysics::ray_intersect_circle({0, 0}, {1, 0}, {5, 0}, 10, 17));
    auto circle = GlobalPhysics::ray_intersect_circle({0, 0}, {1, 0}, {100, 0}, 10, 17);
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->distance, 73, EPS);
    expect_near(circle->normal, {-1, 0});
}

// The box's corner at 80 grows to 80 - 17 = 63 on both axes, so grown corners stay square. The ray
// meets both faces at once and the normal carries both axes, which makes it longer than one unit;
// the reflection must still be exactly the way back.
TEST_F(GlobalPhysicsWalls, CornerHitReflectsBack) {
    physics.register_shape(CushionShape::rectangle({100, 100}, {40, 40}));
    Vec2 dir = Vec2{1, 1}.normalized();
    auto hit = physics._raycast_walls({0, 0}, dir, 17);
    ASSERT_TRUE(hit);
    expect_near(hit->normal, {-1, -1});
    expect_near(hit->point, {63, 63});
    expect_near(hit->reflected, -dir);
}

TEST_F(GlobalPhysicsWalls, NearestShapeWinsAndNothingAheadIsNone) {
    // The farther shape is registered first, so the order of registration cannot be what picks the
    // circle.
    physics.register_shape(wall_ahead(200));
    physics.register_shape(CushionShape::circle({100, 0}, 10));
    auto hit = physics._raycast_walls({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 73, EPS);
    EXPECT_FALSE(physics._raycast_walls({0, 0}, {-1, 0}));
}

TEST_F(GlobalPhysicsWalls, ZeroDirectionNeverGivesNaN) {
    for (const CushionShape& s : game::TableLayout::cushion_shapes()) physics.register_shape(s);
    // A zero direction invites divisions by zero, where 0/0 would give NaN and slip through
    // comparisons. Such a ray hits nothing, even from inside a box, where a real direction would
    // report the exit.
    EXPECT_FALSE(physics._raycast_walls({0, 0}, {0, 0}));
    EXPECT_FALSE(GlobalPhysics::ray_intersect_aabb({0, 0}, {0, 0}, {-10, -10}, {10, 10}));
    AimCast cast = physics.cast_among({0, 0}, {0, 0}, {});
    for (Vec2 p : cast.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(std::isfinite(cast.direction.x) && std::isfinite(cast.direction.y));
}

TEST_F(GlobalPhysicsWalls, AReachLimitedCastFindsEveryCushionWithinReach) {
    // The table's own cushions, rays from all over the cloth and its rails: within the reach
    // a limited cast must meet what the full cast meets, at the same place.
    for (const CushionShape& s : game::TableLayout::cushion_shapes()) physics.register_shape(s);
    // A fixed seed gives the same rays in every run, so the index printed with a failure
    // identifies one ray.
    engine::Random random(13);
    int met = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec2 from{random.randf_range(-300, 300), random.randf_range(-440, 440)};
        const Vec2 dir = Vec2::from_angle(random.randf_range(0, engine::TAU));
        const float reach = random.randf_range(1, 60);
        const float radius = random.randf_range(10, 25);
        std::optional<game::WallHit> full = physics._raycast_walls(from, dir, radius);
        std::optional<game::WallHit> near = physics._raycast_walls(from, dir, radius, reach);
        // A hit at or beyond the reach may be reported or left out by the limited cast; it just
        // may not invent a nearer one.
        if (!full || full->distance >= reach) {
            EXPECT_TRUE(!near || near->distance >= reach) << i;
            continue;
        }
        ++met;
        ASSERT_TRUE(near) << i;
        // Compared exactly, without a tolerance: the limit may skip shapes but must not change the
        // arithmetic of the hit.
        EXPECT_EQ(near->distance, full->distance) << i;
        EXPECT_EQ(near->normal, full->normal) << i;
    }
    // Without this the loop could pass by meeting almost nothing.
    EXPECT_GT(met, 400);  // the rays do reach the cushions often
}

TEST(GlobalPhysicsPredict, ElasticImpacts) {
    struct Case {
        Vec2 target_p, target_v;
        float target_mass;
        Vec2 want_source, want_target;
    };
    // Puts the target's centre 34 away at 45 degrees, touching the source. The source's 100 then
    // splits evenly: (50, 50) along the line of centres goes to the target, and (50, -50) across
    // it stays.
    const float diag = 34.0f / std::sqrt(2.0f);
    for (const Case& c : std::vector<Case>{
             {{34, 0}, {0, 0}, 1, {0, 0}, {100, 0}},                // head on: exchange
             {{diag, diag}, {0, 0}, 1, {50, -50}, {50, 50}},        // 45 degrees
             {{34, 0}, {0, 0}, 0.5f, {33.333f, 0}, {133.333f, 0}},  // lighter target
             {{34, 0}, {200, 0}, 1, {100, 0}, {200, 0}},            // receding: unchanged
             {{0, 0}, {0, 0}, 1, {100, 0}, {0, 0}},                 // coincident: unchanged
         }) {
        // The masses come last, source then target. For a target of 0.5 the source keeps 100 * (1
        // - 0.5) / 1.5 = 33.333 and the target gets 100 * 2 / 1.5 = 133.333.
        auto r = GlobalPhysics::predict({0, 0}, {100, 0}, c.target_p, c.target_v, 1, c.target_mass);
        expect_near(r.source_velocity, c.want_source);
        expect_near(r.target_velocity, c.want_target);
    }
    // Masses of 0 and -1 allow no exchange, so the source keeps its velocity unchanged.
    auto frozen = GlobalPhysics::predict({0, 0}, {100, 0}, {34, 0}, {}, 0, -1);
    EXPECT_EQ(frozen.source_velocity, (Vec2{100, 0}));
}

/*
 * Checks ray casts, circle casts and overlap queries against small hand-placed scenes. The queries
 * run without a single step, so each expected point, normal and distance follows from the starting
 * layout. Filters are tested by repeating a query with a body, a layer or the static bodies left
 * out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_world.h"
#include "physics_scene.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {

void expect_near(Vec2 got, Vec2 want, float tolerance, const char* what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

}  // namespace

TEST(PhysicsWorldQuery, RayCastReportsTheFirstBodyOnTheRay) {
    PhysicsScene s;
    PhysicsBody2D& near_wall = s.wall({100, -50}, {100, 50});
    PhysicsBody2D& far_wall = s.wall({200, -50}, {200, 50});
    PhysicsBody2D& ball = s.ball({0, 0});

    auto hit = s.world.ray_cast({0, 0}, {300, 0});  // starts inside the ball: it is not hit
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->body == &near_wall);
    expect_near(hit->point, {100, 0}, 0.01f, "point");
    expect_near(hit->normal, {-1, 0}, 1e-5f, "normal");
    EXPECT_NEAR(hit->distance, 100.0f, 0.01f);
    // The second argument is the ray's end point, so the fraction is 100 of 300 px.
    EXPECT_NEAR(hit->fraction, 1.0f / 3.0f, 1e-4f);

    QueryFilter skip_near;
    skip_near.exclude = &near_wall;
    hit = s.world.ray_cast({0, 0}, {300, 0}, skip_near);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->body == &far_wall);

    near_wall.set_collision_layer(2);
    QueryFilter layer_two;
    layer_two.mask = 2;
    // The ray ends at x = 90, 10 px short of the only wall on layer two.
    EXPECT_FALSE(s.world.ray_cast({0, 0}, {90, 0}, layer_two));
    // The far wall at x = 200 is crossed first from this side; only the mask keeps it out of the
    // result.
    hit = s.world.ray_cast({300, 0}, {-300, 0}, layer_two);  // from the other side
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->body == &near_wall);
    expect_near(hit->normal, {1, 0}, 1e-5f, "back normal");

    hit = s.world.ray_cast({-100, 0}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->body == &ball);
    expect_near(hit->point, {-17, 0}, 0.01f, "ball point");
    // A ray of no length hits nothing, even here within the ball's radius.
    EXPECT_FALSE(s.world.ray_cast({5, 5}, {5, 5}));
}

TEST(PhysicsWorldQuery, CircleCastStopsWhereTheCirclesMeet) {
    PhysicsScene s;
    PhysicsBody2D& target = s.ball({100, 0});
    PhysicsBody2D& wall = s.wall({300, -100}, {300, 100});
    // The scene has no rectangle helper, so a wall body is emptied and given one. The sizes are
    // half extents: centred at y = 300, its near edge lies at 280.
    PhysicsBody2D& box = s.wall({0, 0}, {0, 1});
    box.clear_shapes();
    box.add_rectangle({20, 20}, {0, 300});

    struct Case {
        Vec2 from, motion;
        const PhysicsBody2D* want;
        Vec2 center, point, normal;
    };
    // Unlike the ray's, the second vector is a motion from the start. Two circles of radius 17
    // meet with centres 34 apart, so the first cast stops at 100 - 34 = 66 and touches at 83. In
    // the last row the centres start about 22.4 apart, so the cast ends where it began, with the
    // normal pointing from the target to the caster.
    for (auto [from, motion, want, center, point, normal] : std::vector<Case>{
             {{0, 0}, {200, 0}, &target, {66, 0}, {83, 0}, {-1, 0}},
             // Segments and polygons wear Box2D's skin of 1 px: balls stop on it, and so do casts.
             {{200, 0}, {200, 0}, &wall, {282, 0}, {299, 0}, {-1, 0}},
             {{0, 200}, {0, 200}, &box, {0, 262}, {0, 279}, {0, -1}},
             // Already touching at the start.
             {{90, 20}, {-50, 0}, &target, {90, 20}, {92.40f, 15.21f}, {-0.4472f, 0.8944f}},
         }) {
        auto hit = s.world.cast_circle(from, 17, motion);
        ASSERT_TRUE(hit) << from.x << "," << from.y;
        EXPECT_TRUE(hit->body == want) << from.x << "," << from.y;
        expect_near(hit->center, center, 0.3f, "center");
        expect_near(hit->point, point, 0.3f, "point");
        expect_near(hit->normal, normal, 1e-3f, "normal");
        // Distance is how far the circle's centre travelled, hence 0 for the row that starts in
        // contact.
        EXPECT_NEAR(hit->distance, (center - from).length(), 0.3f);
    }
    EXPECT_FALSE(s.world.cast_circle({0, 0}, 17, {0, -200}));
    QueryFilter skip;
    skip.exclude = &target;
    auto hit = s.world.cast_circle({0, 0}, 17, {400, 0}, skip);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->body == &wall);
}

TEST(PhysicsWorldQuery, OverlapQueriesListBodiesByAscendingId) {
    PhysicsScene s;
    PhysicsBody2D& a = s.ball({0, 0});
    PhysicsBody2D& wall = s.wall({-50, 10}, {50, 10});
    PhysicsBody2D& b = s.ball({30, 0});
    PhysicsBody2D& ghost = s.ball({10, 0});
    // The ghost covers the queried point and circle alike, so only its disabled collision keeps it
    // out of both lists.
    ghost.set_collision_enabled(false);
    s.ball({200, 0});

    auto at = s.world.bodies_at_point({15, 0});
    ASSERT_EQ(at.size(), 2u);
    EXPECT_TRUE(at[0] == &a);
    EXPECT_TRUE(at[1] == &b);

    // Ball a is 20 px away, within 12 + 17 = 29; ball b, about 36 px away, is not. The wall passes
    // 10 px from the centre.
    auto in = s.world.bodies_in_circle({0, 20}, 12);
    ASSERT_EQ(in.size(), 2u);
    EXPECT_TRUE(in[0] == &a);
    EXPECT_TRUE(in[1] == &wall);

    QueryFilter moving;
    moving.include_static = false;
    EXPECT_EQ(s.world.bodies_in_circle({0, 20}, 12, moving).size(), 1u);
    EXPECT_TRUE(s.world.bodies_at_point({100, 100}).empty());
}

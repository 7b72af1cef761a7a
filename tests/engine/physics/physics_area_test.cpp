#include "engine/physics/physics_area.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "physics_scene.h"

using namespace engine;
using engine::test::PhysicsScene;
using ::testing::ElementsAre;

namespace {

/// An area in a scene whose reports are written into a trace.
struct WatchedArea {
    WatchedArea(PhysicsScene& s, Vec2 center, float radius)
        : area(std::make_unique<PhysicsArea>(s.world, center, radius)) {
        area->body_entered.connect_static(
            [this](const Handle<PhysicsBody2D>& b) { trace.push_back("enter " + b->name()); });
        area->body_exited.connect_static(
            [this](const Handle<PhysicsBody2D>& b) { trace.push_back("exit " + b->name()); });
    }
    std::unique_ptr<PhysicsArea> area;
    std::vector<std::string> trace;
};

}  // namespace

TEST(PhysicsArea, ReportsABodyRollingThroughOnceEachWay) {
    PhysicsScene s;
    WatchedArea w(s, {200, 0}, 20);
    PhysicsBody2D& ball = s.ball({0, 0}, {600, 0});
    ball.set_name("ball");
    s.step(13);  // 130 px: the circles are 70 apart, not overlapping yet
    EXPECT_TRUE(w.trace.empty());
    s.step(4);  // 170 px: 30 apart, under 17 + 20
    EXPECT_THAT(w.trace, ElementsAre("enter ball"));
    EXPECT_TRUE(w.area->contains(ball));
    ASSERT_EQ(w.area->bodies_inside().size(), 1u);
    EXPECT_TRUE(w.area->bodies_inside()[0] == &ball);
    s.step(30);
    EXPECT_THAT(w.trace, ElementsAre("enter ball", "exit ball"));
    EXPECT_TRUE(w.area->bodies_inside().empty());
}

TEST(PhysicsArea, FollowsAResizeAtTheNextStep) {
    PhysicsScene s;
    WatchedArea w(s, {0, 0}, 10);
    PhysicsBody2D& ball = s.ball({100, 0});
    ball.set_name("ball");
    s.step();
    EXPECT_TRUE(w.trace.empty());
    w.area->set_radius(90);  // 100 < 90 + 17
    EXPECT_TRUE(w.area->overlaps(ball));
    EXPECT_FALSE(w.area->contains(ball));  // until the next step
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter ball"));
    w.area->set_radius(-5);
    EXPECT_EQ(w.area->radius(), 0.0f);
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter ball", "exit ball"));
    w.area->set_center({90, 0});
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter ball", "exit ball", "enter ball"));
}

TEST(PhysicsArea, WatchesOnlyMovingBodiesInItsMaskWithCollisionOn) {
    PhysicsScene s;
    WatchedArea w(s, {0, 0}, 50);
    w.area->set_collision_mask(1);
    s.wall({-100, 0}, {100, 0}).set_name("wall");
    PhysicsBody2D& seen = s.ball({0, 10});
    seen.set_name("seen");
    PhysicsBody2D& other_layer = s.ball({-20, -20});
    other_layer.set_collision_layer(2);
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter seen"));
    seen.set_collision_enabled(false);
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter seen", "exit seen"));
    other_layer.set_name("now seen");
    other_layer.set_collision_layer(3);
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter seen", "exit seen", "enter now seen"));
}

TEST(PhysicsArea, BodyFreedInsideLeavesWithoutAReport) {
    PhysicsScene s;
    WatchedArea w(s, {0, 0}, 50);
    PhysicsBody2D& a = s.ball({0, 0});
    PhysicsBody2D& b = s.ball({0, 40});
    a.set_name("a");
    b.set_name("b");
    s.step();
    ASSERT_EQ(w.area->bodies_inside().size(), 2u);
    s.free(a);
    EXPECT_FALSE(w.area->bodies_inside()[0]);  // reads null until the next step
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter a", "enter b"));
    ASSERT_EQ(w.area->bodies_inside().size(), 1u);
    EXPECT_TRUE(w.area->bodies_inside()[0] == &b);
}

TEST(PhysicsArea, AnAreaMayFreeItselfFromItsOwnReport) {
    PhysicsScene s;
    auto area = std::make_unique<PhysicsArea>(s.world, Vec2{0, 0}, 50);
    auto later = std::make_unique<PhysicsArea>(s.world, Vec2{0, 0}, 50);
    int later_entered = 0;
    later->body_entered.connect_static([&](const Handle<PhysicsBody2D>&) { ++later_entered; });
    area->body_entered.connect_static([&](const Handle<PhysicsBody2D>&) { area.reset(); });
    s.ball({0, 0});
    s.ball({10, 0});
    s.step();
    EXPECT_EQ(area, nullptr);
    EXPECT_EQ(later_entered, 2);
    EXPECT_EQ(s.world.area_count(), 1u);
}

TEST(PhysicsArea, ReportsAFastBodyThatCrossesItWithinOneStep) {
    PhysicsScene s;
    WatchedArea w(s, {150, 0}, 10);
    PhysicsBody2D& ball = s.ball({0, 0}, {6000, 0});  // 100 px a step: 50 px short, 50 px past
    ball.set_name("ball");
    s.step();
    EXPECT_TRUE(w.trace.empty());
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter ball", "exit ball"));
    EXPECT_TRUE(w.area->bodies_inside().empty());
    s.step();
    EXPECT_THAT(w.trace, ElementsAre("enter ball", "exit ball"));
}

namespace {

/// A body that a step rule of its own carries to `to` in the first step, travelling or jumping.
struct CarriedBody : PhysicsBody2D {
    CarriedBody(PhysicsWorld& world, Vec2 to, bool travel)
        : PhysicsBody2D(world), to(to), travel(travel) {
        add_circle(PhysicsScene::BALL_RADIUS);
        set_step_hooks(true);
    }
    void before_step(double) override {
        if (carried) return;
        carried = true;
        if (travel)
            travel_to(to);
        else
            set_position(to);
    }
    Vec2 to;
    bool travel;
    bool carried = false;
};

}  // namespace

TEST(PhysicsArea, SeesABodyTravelOverItButNotJump) {
    for (bool travel : {true, false}) {
        PhysicsScene s;
        WatchedArea w(s, {100, 0}, 10);
        CarriedBody body(s.world, {200, 0}, travel);
        body.set_name("body");
        s.step();
        std::vector<std::string> seen;
        std::vector<Vec2> path{{200, 0}, {200, 0}};
        if (travel) {
            seen = {"enter body", "exit body"};
            path.insert(path.begin(), Vec2{0, 0});
        }
        EXPECT_EQ(w.trace, seen) << travel;
        EXPECT_EQ(body.step_path(), path) << travel;
    }
}

TEST(PhysicsArea, SeesShapesThatStandFarFromTheirBodysOrigin) {
    // Only the shapes count: a circle 80 px off its body's origin, or a long box turned upright,
    // reaches the area while the origin stays far from it.
    PhysicsScene s;
    WatchedArea w(s, {0, 0}, 10);
    PhysicsBody2D offset(s.world);
    offset.set_name("offset");
    offset.add_circle(17, {80, 0});
    offset.set_position({-120, 0});
    offset.set_linear_velocity(
        {600, 0});  // 10 px a step: its circle passes, its origin stops short
    PhysicsBody2D bar(s.world);
    bar.set_name("bar");
    bar.add_rectangle({100, 5});
    bar.set_transform({0, 60}, PI / 2);  // through the area
    for (PhysicsBody2D* b : {&offset, &bar}) {
        b->set_collision_mask(0);  // the two pass through each other
        b->set_collision_layer(2);
    }
    s.step(8);
    EXPECT_THAT(w.trace, ElementsAre("enter bar", "enter offset", "exit offset"));
}

TEST(PhysicsArea, EveryAreaHoldsEveryBodyThatOverlapsItWhereverTheyGo) {
    // Areas find their bodies among boxes ordered along x: a wide bar whose origin stands far
    // to the left of an area, balls of every size and speed, and bodies that came since the
    // last step must all be found, and none held that has left.
    PhysicsScene s;
    s.box({400, 300});
    Random random(31);
    auto somewhere = [&] {
        return Vec2{random.randf_range(-380.0f, 380.0f), random.randf_range(-280.0f, 280.0f)};
    };
    std::vector<std::unique_ptr<PhysicsArea>> areas;
    for (Vec2 at : {Vec2{-390, -290}, Vec2{0, -290}, Vec2{390, 290}, Vec2{0, 0}, Vec2{200, 50}})
        for (float radius : {12.0f, 40.0f})
            areas.push_back(std::make_unique<PhysicsArea>(s.world, at, radius));
    PhysicsBody2D bar(s.world);
    bar.add_rectangle({300, 4});
    bar.set_position({-250, 0});
    bar.set_angular_velocity(1.0f);
    for (int i = 0; i < 24; ++i)
        s.ball(somewhere(), Vec2::from_angle(random.randf_range(0.0f, TAU)) * 900.0f,
               random.randf_range(3.0f, 30.0f));
    for (int step = 0; step < 240; ++step) {
        if (step % 40 == 20) s.ball(somewhere(), {}, 10.0f);
        if (step % 60 == 30) s.free(*s.bodies[1]);
        s.step();
        for (const auto& area : areas)
            for (const auto& ball : s.bodies)
                ASSERT_EQ(area->contains(*ball),
                          ball->kind() != BodyKind::STATIC && area->overlaps(*ball))
                    << "step " << step << " area at " << area->center().x << ", "
                    << area->center().y;
        for (const auto& area : areas)
            ASSERT_EQ(area->contains(bar), area->overlaps(bar)) << "step " << step;
    }
}

/*
 * Drives PhysicsBody2D through small scenes: each test places bodies, steps the world, then
 * compares positions, contact lists and signals with values worked out from the geometry. Scene
 * balls have a radius of 17 px, so two of them touch at 34 px between centres, and a step lasts a
 * sixtieth of a second. Signals arrive once the world is unlocked after a step, which lets
 * handlers read final positions and even free bodies.
 */
#include "engine/physics/physics_body_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_scene.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {

/// Two balls rolling at each other; true when they bounced rather than passed through.
bool bounced(PhysicsScene& s, PhysicsBody2D& a, PhysicsBody2D& b) {
    // Starting at -100 and 100 with 500 px/s towards each other, balls that pass through stand at
    // 150 and -150 after half a second, so their order along x has swapped. Balls that bounce keep
    // their order.
    s.run(0.5);
    return a.get_position().x < b.get_position().x;
}

}  // namespace

TEST(PhysicsBody2D, LayersAndMasksCollideWhenEitherMaskHoldsTheOthersLayer) {
    struct Case {
        uint32_t layer_a, mask_a, layer_b, mask_b;
        bool collide;
    };
    // Masks are tested bit by bit. In the last case a's mask 4 holds b's layer 4, which is enough
    // although b's mask 8 misses a's layers 1 and 2. In the case before it, neither mask holds the
    // other's layer.
    for (auto [la, ma, lb, mb, collide] : std::vector<Case>{
             {1, 1, 1, 1, true},
             {1, 2, 2, 1, true},
             {1, 2, 2, 0, true},  // a's mask holds b's layer: enough
             {1, 0, 2, 0, false},
             {1, 1, 2, 2, false},
             {3, 4, 4, 8, true},
         }) {
        PhysicsScene s;
        PhysicsBody2D& a = s.ball({-100, 0}, {500, 0});
        PhysicsBody2D& b = s.ball({100, 0}, {-500, 0});
        a.set_collision_layer(la);
        a.set_collision_mask(ma);
        b.set_collision_layer(lb);
        b.set_collision_mask(mb);
        // The rule is asked directly first and then played out, so the query and the simulation
        // cannot drift apart.
        EXPECT_EQ(a.can_collide_with(b), collide);
        EXPECT_EQ(bounced(s, a, b), collide) << la << "/" << ma << " " << lb << "/" << mb;
    }
}

TEST(PhysicsBody2D, CollisionOffStillMovesButMeetsNothing) {
    PhysicsScene s;
    s.wall({100, -100}, {100, 100});
    PhysicsBody2D& ghost = s.ball({0, 0}, {600, 0});
    ghost.set_collision_enabled(false);
    s.run(0.5);
    // 600 px/s for half a second is 300 px, straight through the wall at 100.
    EXPECT_NEAR(ghost.get_position().x, 300.0f, 0.5f);
    EXPECT_TRUE(ghost.contacts().empty());
    // The ray runs through the ghost's centre, so a miss shows that ray casts skip bodies with
    // collision off.
    EXPECT_FALSE(s.world.ray_cast({300, -100}, {300, 100}).has_value());

    // Back on while lying on the wall: it is pushed out like any overlapping body.
    ghost.set_linear_velocity({});
    ghost.set_position({100, 0});
    ghost.set_collision_enabled(true);
    s.step(30);
    // The ball's centre lay exactly on the wall, so it may be pushed out to either side; only the
    // distance matters, nearly its radius of 17.
    EXPECT_GT(std::abs(ghost.get_position().x - 100.0f), 16.0f);
}

TEST(PhysicsBody2D, CollisionOffEndsATouchAlreadyUnderWay) {
    PhysicsScene s;
    PhysicsBody2D& wall = s.wall({100, -100}, {100, 100});
    // 83 + 17 = 100, so the ball's edge rests exactly on the wall.
    PhysicsBody2D& ball = s.ball({83, 0});
    s.step();
    ASSERT_TRUE(ball.is_touching(wall));
    std::vector<std::string> trace;
    ball.body_exited.connect_static(
        [&](const Handle<PhysicsBody2D>& other) { trace.push_back("exited " + other->name()); });
    ball.set_collision_enabled(false);
    s.step();
    EXPECT_FALSE(ball.is_touching(wall));
    EXPECT_THAT(trace, ::testing::ElementsAre("exited wall"));
}

TEST(PhysicsBody2D, CollisionExceptionsLetOnePairPassThrough) {
    PhysicsScene s;
    PhysicsBody2D& a = s.ball({-100, 0}, {500, 0});
    PhysicsBody2D& b = s.ball({100, 0}, {-500, 0});
    // The second pair, without an exception, is the control. Its row is 60 px away, more than the
    // 34 at which balls meet, so the rows never disturb each other.
    PhysicsBody2D& c = s.ball({100, 60}, {-500, 0});
    PhysicsBody2D& d = s.ball({-100, 60}, {500, 0});
    a.add_collision_exception(b);
    // The exception was added on a alone, yet it holds from b's side too.
    EXPECT_TRUE(b.has_collision_exception(a));
    EXPECT_TRUE(bounced(s, d, c));
    // The call to bounced() just above ran the half second for all four balls, so this only reads
    // where a and b ended.
    EXPECT_FALSE(a.get_position().x < b.get_position().x);  // passed through

    // Removing it makes them collide again, even though their boxes already overlap.
    a.set_position({0, 0});
    // At 20 px apart the balls overlap by 14. With no speed of their own, only the solver can part
    // them to about 34.
    b.set_position({20, 0});
    a.set_linear_velocity({});
    b.set_linear_velocity({});
    a.remove_collision_exception(b);
    s.step(20);
    EXPECT_GT(b.get_position().x - a.get_position().x, 33.0f);
}

TEST(PhysicsBody2D, ContactsAreReportedAfterTheStepWithNormalsAndSpeed) {
    PhysicsScene s;
    PhysicsBody2D& wall = s.wall({100, -100}, {100, 100});
    PhysicsBody2D& ball = s.ball({0, 0}, {600, 0});
    std::vector<PhysicsContact> began;
    s.world.contact_began.connect_static([&](const PhysicsContact& c) {
        // Handlers run with the world unlocked, so they may change it.
        EXPECT_FALSE(s.world.is_locked());
        began.push_back(c);
    });
    std::vector<BodyContact> entered;
    ball.body_entered.connect_static([&](const BodyContact& c) {
        // The node already stands where the step left it.
        EXPECT_NEAR(ball.get_position().x, 83.0f, 1.0f);
        entered.push_back(c);
    });
    s.run(0.3);
    ASSERT_EQ(began.size(), 1u);
    const PhysicsContact& c = began[0];
    EXPECT_TRUE((c.body_a == &ball && c.body_b == &wall) ||
                (c.body_a == &wall && c.body_b == &ball));
    // Either body may come first in a contact. The normal points from body_a to body_b, so it is
    // flipped when the wall is body_a.
    Vec2 ball_to_wall = c.body_a == &ball ? c.normal : -c.normal;
    EXPECT_NEAR(ball_to_wall.x, 1.0f, 1e-4f);
    EXPECT_NEAR(c.point.x, 100.0f, 1.0f);
    EXPECT_NEAR(c.approach_speed, 600.0f, 1.0f);

    ASSERT_EQ(entered.size(), 1u);
    EXPECT_TRUE(entered[0].other == &wall);
    EXPECT_EQ(entered[0].other_id, wall.id());
    EXPECT_NEAR(entered[0].normal.x, -1.0f, 1e-4f);  // pushes the ball away from the wall
    EXPECT_NEAR(entered[0].approach_speed, 600.0f, 1.0f);
    // The impact came after about 83 px, near 0.14 s, so later steps within the 0.3 s have already
    // emptied the list.
    EXPECT_TRUE(s.world.began_contacts().empty());  // the lists hold the last step only
}

TEST(PhysicsBody2D, TouchingNowListsEachBodyOnceHoweverManyShapesMeet) {
    PhysicsScene s;
    std::vector<Vec2> corner{{0, 100}, {0, 0}, {100, 0}};
    // This first segment lies far from the ball; the chain added to the same body forms the corner
    // it meets.
    PhysicsBody2D& walls = s.wall({500, 500}, {600, 500});
    walls.add_chain(corner, false);
    // The ball stands 1 px off both sides of the corner, near enough to count as touching each,
    // which gives two shape pairs with one body.
    PhysicsBody2D& ball = s.ball({18, 18});
    int entered = 0;
    ball.body_entered.connect_static([&](const BodyContact&) { ++entered; });
    s.step(5);
    ASSERT_EQ(ball.contacts().size(), 1u);
    EXPECT_EQ(ball.contacts()[0].shape_pairs, 2);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(ball.is_touching(walls));
}

TEST(PhysicsBody2D, ABodyFreedWhileTouchingLeavesNoTraceInItsPartner) {
    PhysicsScene s;
    // a overlaps both neighbours by 4 px, so both touches begin in the same step and b is freed
    // while that step is being reported.
    PhysicsBody2D& a = s.ball({0, 0});
    PhysicsBody2D& b = s.ball({30, 0});
    PhysicsBody2D& c = s.ball({-30, 0});
    // Freeing a body from inside a report is allowed: the world is unlocked then.
    a.body_entered.connect_static([&](const BodyContact& contact) {
        // Once b is freed, its address may only be compared, as here, and never read through.
        if (contact.other == &b) s.free(b);
    });
    s.step();
    EXPECT_EQ(s.bodies.size(), 2u);
    EXPECT_EQ(a.contacts().size(), 1u);
    EXPECT_TRUE(a.is_touching(c));
    s.step();
    EXPECT_EQ(s.world.body_count(), 2u);
}

TEST(PhysicsBody2D, ResizedCircleKeepsItsMassAndMeetsAtItsNewSize) {
    PhysicsScene s;
    PhysicsBody2D& wall = s.wall({100, -100}, {100, 100});
    PhysicsBody2D& ball = s.ball({60, 0});
    // A radius of zero is raised to MIN_RADIUS, so the circle never vanishes.
    ball.set_circle_radius(0, 0.0f);
    EXPECT_FLOAT_EQ(ball.circle_radius(0), PhysicsBody2D::MIN_RADIUS);
    s.step();
    EXPECT_FALSE(ball.is_touching(wall));
    // The wall is 40 px from the centre, out of reach for the old radius and within reach for 50.
    ball.set_circle_radius(0, 50.0f);
    EXPECT_FLOAT_EQ(ball.mass(), 1.0f);
    s.step(3);
    EXPECT_TRUE(ball.is_touching(wall));
}

TEST(PhysicsBody2D, StepHooksRunAroundTheStepWithTheGamesOwnRule) {
    /// A ball with a speed cap of its own, applied before each step.
    class CappedBall : public PhysicsBody2D {
    public:
        CappedBall(PhysicsWorld& w, std::vector<std::string>& trace)
            : PhysicsBody2D(w), trace_(trace) {}
        void before_step(double) override {
            trace_.push_back("before");
            // Changing the velocity here affects the step about to run: 1000 px/s is cut to 100
            // before the ball moves.
            set_linear_velocity(linear_velocity().limit_length(100.0f));
        }
        void after_step(double) override { trace_.push_back("after"); }

    private:
        std::vector<std::string>& trace_;
    };
    PhysicsScene s;
    // Declared before the ball, which holds a reference to it, so that it outlives the ball.
    std::vector<std::string> trace;
    CappedBall ball(s.world, trace);
    ball.add_circle(17);
    ball.set_linear_velocity({0, 1000});  // along the wall it touches
    s.world.contact_began.connect_static(
        [&](const PhysicsContact&) { trace.push_back("contact"); });
    s.wall({17.5f, -50}, {17.5f, 50});  // touching from the start
    ball.set_step_hooks(true);
    s.step();
    // The contact signal comes between the two hooks, so after_step already runs with the step's
    // contacts reported.
    EXPECT_THAT(trace, ::testing::ElementsAre("before", "contact", "after"));
    EXPECT_NEAR(ball.linear_velocity().length(), 100.0f, 0.5f);
    ball.set_step_hooks(false);
    s.step();
    // With hooks off, neither hook adds a line, and the lasting touch does not begin again, so the
    // trace stays at three.
    EXPECT_EQ(trace.size(), 3u);
}

TEST(PhysicsBody2D, ShapesBox2DCannotTakeAreRefusedWithALogLine) {
    PhysicsScene s;
    PhysicsBody2D& body = s.wall({0, 0}, {1, 0});
    std::vector<Vec2> line{{0, 0}, {10, 0}, {20, 0}};
    // Three points on one line enclose no area. A refused shape returns -1 and leaves the body as
    // it was.
    EXPECT_EQ(body.add_polygon(line), -1);
    EXPECT_EQ(body.add_polygon(std::vector<Vec2>{{0, 0}, {1, 1}}), -1);
    EXPECT_EQ(body.add_chain(std::vector<Vec2>{{0, 0}}, false), -1);
    // The wall's own segment has index 0, so the triangle gets 1: the refusals before it used up
    // no index.
    EXPECT_EQ(body.add_polygon(std::vector<Vec2>{{0, 0}, {10, 0}, {0, 10}}), 1);
    EXPECT_EQ(body.shape_count(), 2u);
}

TEST(PhysicsBody2D, IdsAscendAndFindTheirBody) {
    PhysicsScene s;
    PhysicsBody2D& a = s.ball({0, 0});
    PhysicsBody2D& b = s.ball({100, 0});
    PhysicsBody2D& c = s.ball({200, 0});
    EXPECT_LT(a.id(), b.id());
    EXPECT_LT(b.id(), c.id());
    // Copied now, because b cannot be asked for its id once it is freed.
    uint64_t gone = b.id();
    s.free(b);
    EXPECT_EQ(s.world.find_body(gone), nullptr);
    EXPECT_EQ(s.world.find_body(c.id()), &c);
    EXPECT_LT(c.id(), s.ball({0, 100}).id());  // never reused
}

TEST(PhysicsBody2D, TheNodesPlaceIsTheBodysUnderAMovedParent) {
    PhysicsScene s;
    Node2D table;
    table.set_position({1000, 0});
    auto& ball = table.add_child<PhysicsBody2D>(s.world);
    ball.add_circle(17);
    auto& face = ball.add_child<Node2D>();  // drawn things follow the body
    ball.set_position({0, 50});
    ball.set_linear_velocity({600, 0});
    s.step(60);
    // The body's own position is relative to the table: one second at 600 px/s gives 600, which is
    // 1600 in the world with the table at 1000.
    EXPECT_NEAR(ball.get_position().x, 600.0f, 0.5f);
    EXPECT_NEAR(face.get_global_position().x, 1600.0f, 0.5f);
    auto hit = s.world.ray_cast({1600, -100}, {1600, 100});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->body == &ball);

    // A place set through Node2D itself is taken up before the next step.
    Node2D& as_node = ball;
    // Going through a Node2D reference reaches the base class's setter. The local -500 is 500 in
    // the world once the table's 1000 is added.
    as_node.set_position({-500, 50});
    ball.set_linear_velocity({});
    s.step();
    EXPECT_NEAR(ball.get_global_position().x, 500.0f, 0.01f);
    EXPECT_TRUE(s.world.bodies_at_point({500, 50}).size() == 1);
}

TEST(PhysicsBody2D, TouchingNowFollowsTheNormalAsTheBodyMovesRound) {
    PhysicsScene s;
    PhysicsBody2D& post = s.wall({0, 0}, {0, 1});
    // The wall only serves as a static body here; its segment is replaced by a circle of radius 20
    // at the origin.
    post.clear_shapes();
    post.add_circle(20);
    // The radii add up to 37, so at 36.9 the two overlap by a mere 0.1 px.
    PhysicsBody2D& ball = s.ball({36.9f, 0});
    s.step();
    ASSERT_EQ(ball.contacts().size(), 1u);
    EXPECT_NEAR(ball.contacts()[0].normal.x, 1.0f, 1e-3f);
    ball.set_position({0, 36.9f});
    s.step();
    ASSERT_EQ(ball.contacts().size(), 1u);
    // The ball has jumped a quarter turn round the post. A normal kept from the first step would
    // still point along x and fail here.
    EXPECT_NEAR(ball.contacts()[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(ball.contacts()[0].point.y, 20.0f, 1.0f);
    EXPECT_NEAR(ball.contacts()[0].approach_speed, 0.0f, 1e-3f);
}

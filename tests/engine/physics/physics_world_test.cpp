/*
 * Runs the world through collisions, forces, damping and materials, and compares the outcome with
 * values worked out by hand. Several tests repeat at 60 and 140 steps per second, so that
 * behaviour tied to one step length shows up. Later tests cover exact repeatability, stepping
 * driven by a scene tree, and bodies that outlive their world. The last one uses Box2D directly,
 * without the engine's wrapper.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "physics_scene.h"

using namespace engine;
using engine::test::PhysicsScene;

TEST(PhysicsWorld, FastBallDoesNotPassThroughAThinWall) {
    // At 60 steps per second the ball covers about 41.7 px per step, more than its own 34 px
    // width, so checking only the end positions could miss the wall.
    for (int rate : {60, 140}) {
        // Box2D sweeps dynamic bodies against static ones even without the bullet flag, so both
        // settings must hold.
        for (bool bullet : {true, false}) {
            PhysicsScene s(rate);
            s.wall({100, -300}, {100, 300});
            PhysicsBody2D& ball = s.ball({0, 0}, {2500, 0});
            ball.set_bullet(bullet);
            ball.set_bounce(0.9f);
            float furthest = 0.0f;
            for (int i = 0; i < rate / 2; ++i) {
                s.step();
                furthest = std::max(furthest, ball.get_position().x);
            }
            // The centre should stop one radius before the wall, at 83; the extra 1 px is
            // tolerance. The peak is tracked after every step because the final position alone
            // would hide a brief overshoot.
            EXPECT_LE(furthest, 100.0f - 17.0f + 1.0f) << rate << " bullet " << bullet;
            EXPECT_LT(ball.linear_velocity().x, -1000.0f) << rate << " bullet " << bullet;
        }
    }
}

TEST(PhysicsWorld, FastBallStaysInsideAClosedBox) {
    for (int rate : {60, 140}) {
        PhysicsScene s(rate);
        s.box({350, 495});
        Random random(7);
        std::vector<PhysicsBody2D*> balls;
        for (int i = 0; i < 8; ++i) {
            Vec2 dir = Vec2::from_angle(random.randf_range(0.0f, TAU));
            // Centres start 55 px apart, from -200 to 185, so the 34 px wide balls do not overlap
            // at the start.
            balls.push_back(&s.ball({-200.0f + 55.0f * i, 0.0f}, dir * 2500.0f));
            balls.back()->set_bounce(1.0f);
        }
        for (int i = 0; i < rate * 3; ++i) {
            s.step();
            for (PhysicsBody2D* b : balls) {
                // Checked after every step and fatal on failure, so a run stops at the first ball
                // whose centre leaves the box.
                ASSERT_LT(std::abs(b->get_position().x), 350.0f) << rate;
                ASSERT_LT(std::abs(b->get_position().y), 495.0f) << rate;
            }
        }
    }
}

TEST(PhysicsWorld, EqualMassHeadOnHitWithBounceOneExchangesVelocities) {
    for (int rate : {60, 140}) {
        PhysicsScene s(rate);
        PhysicsBody2D& a = s.ball({-100, 0}, {800, 0});
        PhysicsBody2D& b = s.ball({100, 0}, {-200, 0});
        a.set_bounce(1.0f);
        b.set_bounce(1.0f);
        // The 166 px gap closes at 1000 px/s, so the balls meet after about 0.17 s and are well
        // apart by the end.
        s.run(0.5);
        EXPECT_NEAR(a.linear_velocity().x, -200.0f, 5.0f) << rate;
        EXPECT_NEAR(b.linear_velocity().x, 800.0f, 5.0f) << rate;
        EXPECT_NEAR(a.linear_velocity().y, 0.0f, 0.01f);
        // Exchanged velocities alone would also fit balls that passed through each other; the
        // order and the 34 px spacing rule that out.
        EXPECT_LT(a.get_position().x, b.get_position().x - 34.0f);
    }
}

TEST(PhysicsWorld, ImpulseAndForceAreInPixelsAndMass) {
    PhysicsScene s;
    PhysicsBody2D& ball = s.ball({0, 0});
    ball.set_mass(2.0f);
    ball.apply_impulse({600, 0});
    // Read before any step: the impulse changes the velocity at once, by 600 / 2 = 300 px/s.
    EXPECT_FLOAT_EQ(ball.linear_velocity().x, 300.0f);
    s.step(60);
    EXPECT_NEAR(ball.get_position().x, 300.0f, 0.5f);

    ball.set_linear_velocity({});
    ball.set_constant_force({0, 120});  // 60 px/s² on mass 2, every step until changed
    s.step(60);
    EXPECT_NEAR(ball.linear_velocity().y, 60.0f, 0.01f);
    // Clearing the force stops the acceleration but keeps the speed already gained, so ten more
    // steps leave it at 60.
    ball.set_constant_force({});
    s.step(10);
    EXPECT_NEAR(ball.linear_velocity().y, 60.0f, 0.01f);
}

TEST(PhysicsWorld, ExponentialDampingPlaysTheSameAtEveryRate) {
    std::vector<float> speeds;
    for (int rate : {60, 140}) {
        PhysicsScene s(rate);
        s.world.set_damping_rule(DampingRule::EXPONENTIAL);
        PhysicsBody2D& ball = s.ball({0, 0}, {1000, 0});
        ball.set_linear_damping(1.5f);
        s.run(1.0);
        // After one second the speed is 1000 times e to the -1.5, about 223 px/s, whatever the
        // step length.
        EXPECT_NEAR(ball.linear_velocity().x, 1000.0f * std::exp(-1.5f), 0.5f) << rate;
        speeds.push_back(ball.linear_velocity().x);
    }
    EXPECT_NEAR(speeds[0], speeds[1], 0.1f);
}

TEST(PhysicsWorld, SlowImpactsBounceOnlyAboveTheRestitutionThreshold) {
    struct Case {
        float threshold, speed;
        bool bounces;
    };
    // The first and last rows share a speed of 60 and differ only in threshold, which shows that
    // the threshold decides. The ball has about 23 px to go, so even the slow one arrives within
    // 0.4 s of the one-second run.
    for (auto [threshold, speed, bounces] :
         std::vector<Case>{{PhysicsWorld::DEFAULT_RESTITUTION_THRESHOLD, 60, false},
                           {PhysicsWorld::DEFAULT_RESTITUTION_THRESHOLD, 300, true},
                           {5, 60, true}}) {
        PhysicsScene s;
        s.world.set_restitution_threshold(threshold);
        s.wall({100, -100}, {100, 100});
        PhysicsBody2D& ball = s.ball({60, 0}, {speed, 0});
        ball.set_bounce(1.0f);
        s.run(1.0);
        // A ball that stops at the wall has a speed near zero, so half the approach speed,
        // reversed, separates the two outcomes clearly.
        EXPECT_EQ(ball.linear_velocity().x < -0.5f * speed, bounces) << threshold << " " << speed;
    }
}

TEST(PhysicsWorld, MaterialRuleChoosesTheBounceOfEachPair) {
    PhysicsScene s;
    s.world.set_material_rule([](const PhysicsBody2D& a, const PhysicsBody2D& b) {
        // The second value is the pair's bounce: 0.5 + 0.25 = 0.75 turns 1000 px/s into -750. The
        // cap keeps a pair from gaining speed.
        return ContactMaterial{0.0f, std::min(1.0f, a.bounce() + b.bounce())};
    });
    PhysicsBody2D& wall = s.wall({100, -100}, {100, 100});
    wall.set_bounce(0.5f);
    PhysicsBody2D& ball = s.ball({0, 0}, {1000, 0});
    ball.set_bounce(0.25f);
    s.run(0.5);
    EXPECT_NEAR(ball.linear_velocity().x, -750.0f, 5.0f);  // Box2D's max(a, b) would give -500
}

TEST(PhysicsWorld, SameSceneTwiceEndsTheSame) {
    // Each call builds its own world and reseeds its own generator, so nothing carries over from
    // the first run to the second.
    auto run = [] {
        PhysicsScene s(140);
        s.box({350, 495});
        Random random(42);
        std::vector<PhysicsBody2D*> balls;
        for (int i = 0; i < 40; ++i) {
            // Fills rows of 16, 40 px apart: ball 39 falls in column 7 of row 2, at (-20, -280).
            Vec2 at{-300.0f + 40.0f * (i % 16), -400.0f + 60.0f * (i / 16)};
            auto& b = s.ball(at, Vec2::from_angle(random.randf_range(0.0f, TAU)) * 1500.0f);
            b.set_bounce(0.9f);
            b.set_friction(0.1f);
            b.set_linear_damping(1.5f);
            b.set_angular_damping(0.5f);
            balls.push_back(&b);
        }
        s.step(1400);
        std::vector<Vec2> out;
        for (PhysicsBody2D* b : balls) out.push_back(b->get_position());
        return out;
    };
    std::vector<Vec2> first = run();
    std::vector<Vec2> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: over 1400 steps of collisions a tiny difference would grow,
        // and a tolerance could hide it.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
}

TEST(PhysicsWorld, StepsWithTheTreeButNotWhilePaused) {
    SceneTree tree;
    tree.set_physics_rate(140);
    PhysicsWorld world;
    world.attach(tree);
    PhysicsBody2D ball(world);
    ball.add_circle(17);
    ball.set_linear_velocity({140, 0});
    // Frame length and physics rate match, so each frame makes one step and moves the ball 140 /
    // 140 = 1 px.
    tree.step_frames(10, 1.0 / 140.0);
    EXPECT_EQ(world.step_count(), 10u);
    EXPECT_NEAR(ball.get_position().x, 10.0f, 0.01f);

    tree.set_paused(true);
    tree.step_frames(10, 1.0 / 140.0);
    EXPECT_EQ(world.step_count(), 10u);
    // Unpaused before detaching, so that the unchanged count below can only come from the detach.
    tree.set_paused(false);

    world.detach();
    tree.step_frames(10, 1.0 / 140.0);
    EXPECT_EQ(world.step_count(), 10u);
}

TEST(PhysicsWorld, WorldGoingFirstLeavesItsBodiesHarmless) {
    auto world = std::make_unique<PhysicsWorld>();
    PhysicsBody2D ball(*world);
    ball.add_circle(17);
    ball.set_position({5, 5});
    // The world is destroyed while the ball still exists. The ball must then report no world, keep
    // its last position, and ignore velocity and impulse calls.
    world.reset();
    EXPECT_EQ(ball.world(), nullptr);
    ball.set_linear_velocity({100, 0});
    ball.apply_impulse({1, 1});
    EXPECT_EQ(ball.get_position(), (Vec2{5, 5}));
    EXPECT_EQ(ball.linear_velocity(), Vec2{});
}

TEST(PhysicsWorld, BoxTwoDStepsWithoutReadingTheClock) {
    // Box2D's own timers would record each step's time in the profile; ours answer for them.
    b2World world(b2Vec2(0.0f, 0.0f));
    b2CircleShape circle;
    circle.m_radius = 0.17f;
    for (int i = 0; i < 40; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.position.Set(0.4f * static_cast<float>(i % 8), 0.4f * static_cast<float>(i / 8));
        // Mixed directions on a tight grid, with gaps of 0.06 between circles, make the bodies
        // collide, so the timed phases have real work to do.
        def.linearVelocity.Set(i % 2 ? 15.0f : -15.0f, i % 3 ? 15.0f : -15.0f);
        world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
    }
    for (int i = 0; i < 50; ++i) {
        world.Step(1.0f / 140.0f, 8, 3);
        const b2Profile& p = world.GetProfile();
        ASSERT_EQ(p.step, 0.0f) << "step " << i;
        // Elapsed times are not negative, so a sum of exactly zero means that each of the four is
        // zero.
        ASSERT_EQ(p.collide + p.solve + p.solveTOI + p.broadphase, 0.0f) << "step " << i;
    }
}

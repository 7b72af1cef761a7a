#pragma once
// The reference scene, so that our physics can be set beside other engines: walls enclosing
// 700 x 990 units, N circles of radius 17, no gravity, linear damping 1.5, angular damping 0.5,
// bounce 0.9, friction 0.1, continuous collision on, 140 steps per second, 14,000 steps. At each
// step one ball, in turn, is kicked in a new random direction when it has slowed below 300
// units per second. Each way of running it reports "us_per_step".
//
// Header only and free of the engine's libraries: the plain Box2D program builds from it with
// nothing but Box2D, so that Box2D runs there as it comes.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace reference_scene {

constexpr int STEPS = 14'000;
constexpr double STEP_TIME = 1.0 / 140.0;
constexpr float HALF_WIDTH = 350.0f;
constexpr float HALF_HEIGHT = 495.0f;
constexpr float RADIUS = 17.0f;
constexpr float SLOW_SPEED = 300.0f;
constexpr float KICK_SPEED = 1500.0f;  // what a kicked ball leaves at
constexpr uint32_t SEED = 140;

struct Point {
    float x, y;
};

/// The kicks' directions; every way of running the scene draws the same ones.
class Directions {
public:
    Directions() : engine_(SEED) {}
    Point next() {
        const double angle = static_cast<double>(engine_()) * (2.0 * M_PI / 4294967296.0);
        return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }

private:
    std::mt19937 engine_;
};

/// The balls start on a grid, moving in random directions.
inline Point start_position(int i) {
    constexpr float SPACING = 40.0f;
    const int columns = static_cast<int>((2 * HALF_WIDTH - SPACING) / SPACING);
    return {-HALF_WIDTH + SPACING * static_cast<float>(1 + i % columns),
            -HALF_HEIGHT + SPACING * static_cast<float>(1 + i / columns)};
}

constexpr Point CORNERS[4] = {{-HALF_WIDTH, -HALF_HEIGHT},
                              {HALF_WIDTH, -HALF_HEIGHT},
                              {HALF_WIDTH, HALF_HEIGHT},
                              {-HALF_WIDTH, HALF_HEIGHT}};

/// Runs the scene's steps, timing only the stepping; reports microseconds per step.
template <class Scene>
void run(benchmark::State& state) {
    double total_us = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < STEPS; ++step) scene->step(step);
        auto end = std::chrono::steady_clock::now();
        total_us += std::chrono::duration<double, std::micro>(end - start).count();
        benchmark::DoNotOptimize(scene->checksum());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_step"] = total_us / (static_cast<double>(state.iterations()) * STEPS);
}

/// The scene in Box2D alone, in metres (100 units a metre).
class Box2DScene {
public:
    static constexpr float SCALE = 0.01f;

    explicit Box2DScene(int count) : world_(b2Vec2(0.0f, 0.0f)) {
        b2BodyDef wall_def;
        b2Body* walls = world_.CreateBody(&wall_def);
        for (int i = 0; i < 4; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(to_metres(CORNERS[i]), to_metres(CORNERS[(i + 1) % 4]));
            b2FixtureDef def;
            def.shape = &edge;
            def.restitution = 0.9f;
            def.friction = 0.1f;
            walls->CreateFixture(&def);
        }
        b2CircleShape circle;
        circle.m_radius = RADIUS * SCALE;
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = to_metres(start_position(i));
            def.linearVelocity = kick();
            def.linearDamping = 1.5f;
            def.angularDamping = 0.5f;
            def.bullet = true;
            b2Body* ball = world_.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            // mass 1
            fixture.density = 1.0f / (static_cast<float>(M_PI) * circle.m_radius * circle.m_radius);
            fixture.restitution = 0.9f;
            fixture.friction = 0.1f;
            ball->CreateFixture(&fixture);
            balls_.push_back(ball);
        }
    }

    void step(int index) {
        b2Body* ball = balls_[static_cast<size_t>(index) % balls_.size()];
        if (ball->GetLinearVelocity().Length() < SLOW_SPEED * SCALE)
            ball->SetLinearVelocity(kick());
        world_.Step(static_cast<float>(STEP_TIME), 8, 3);
    }
    float checksum() const { return balls_[0]->GetPosition().x; }

private:
    static b2Vec2 to_metres(Point p) { return {p.x * SCALE, p.y * SCALE}; }
    b2Vec2 kick() {
        Point d = directions_.next();
        return {d.x * KICK_SPEED * SCALE, d.y * KICK_SPEED * SCALE};
    }

    Directions directions_;
    b2World world_;
    std::vector<b2Body*> balls_;
};

}  // namespace reference_scene

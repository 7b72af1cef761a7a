// The reference scene, so that our physics can be set beside other engines: walls enclosing
// 700 x 990 units, N circles of radius 17, no gravity, linear damping 1.5, angular damping 0.5,
// bounce 0.9, friction 0.1, continuous collision on, 140 steps per second, 14,000 steps. At each
// step one ball, in turn, is kicked in a new random direction when it has slowed below 300
// units per second. Run once through our physics layer and once in plain Box2D; each reports
// "us_per_step".

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::Vec2;

constexpr int STEPS = 14'000;
constexpr double STEP_TIME = 1.0 / 140.0;
constexpr float HALF_WIDTH = 350.0f;
constexpr float HALF_HEIGHT = 495.0f;
constexpr float RADIUS = 17.0f;
constexpr float SLOW_SPEED = 300.0f;
constexpr float KICK_SPEED = 1500.0f;  // what a kicked ball leaves at
constexpr int64_t SEED = 140;

/// The balls start on a grid, moving in random directions.
Vec2 start_position(int i) {
    constexpr float SPACING = 40.0f;
    const int columns = static_cast<int>((2 * HALF_WIDTH - SPACING) / SPACING);
    return {-HALF_WIDTH + SPACING * (1 + i % columns), -HALF_HEIGHT + SPACING * (1 + i / columns)};
}

Vec2 random_direction(engine::Random& random) {
    return Vec2::from_angle(random.randf_range(0.0f, engine::TAU));
}

const Vec2 CORNERS[4] = {{-HALF_WIDTH, -HALF_HEIGHT},
                         {HALF_WIDTH, -HALF_HEIGHT},
                         {HALF_WIDTH, HALF_HEIGHT},
                         {-HALF_WIDTH, HALF_HEIGHT}};

/// Runs the scene's steps, timing only the stepping; reports microseconds per step.
template <class Scene>
void run_scene(benchmark::State& state) {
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

/// The scene through engine::PhysicsWorld and engine::PhysicsBody2D.
class LayerScene {
public:
    explicit LayerScene(int count) : random_(SEED) {
        walls_ = std::make_unique<engine::PhysicsBody2D>(world_, engine::BodyKind::STATIC);
        for (int i = 0; i < 4; ++i) walls_->add_segment(CORNERS[i], CORNERS[(i + 1) % 4]);
        walls_->set_bounce(0.9f);
        walls_->set_friction(0.1f);
        for (int i = 0; i < count; ++i) {
            auto ball = std::make_unique<engine::PhysicsBody2D>(world_);
            ball->add_circle(RADIUS);
            ball->set_mass(1.0f);
            ball->set_linear_damping(1.5f);
            ball->set_angular_damping(0.5f);
            ball->set_bounce(0.9f);
            ball->set_friction(0.1f);
            ball->set_bullet(true);
            ball->set_position(start_position(i));
            ball->set_linear_velocity(random_direction(random_) * KICK_SPEED);
            balls_.push_back(std::move(ball));
        }
    }
    ~LayerScene() { balls_.clear(); }

    void step(int index) {
        engine::PhysicsBody2D& ball = *balls_[index % balls_.size()];
        if (ball.linear_velocity().length() < SLOW_SPEED)
            ball.set_linear_velocity(random_direction(random_) * KICK_SPEED);
        world_.step(STEP_TIME);
    }
    float checksum() const { return balls_[0]->get_position().x; }

private:
    engine::Random random_;
    engine::PhysicsWorld world_;
    std::unique_ptr<engine::PhysicsBody2D> walls_;
    std::vector<std::unique_ptr<engine::PhysicsBody2D>> balls_;
};

/// The same scene in plain Box2D, in metres (100 units a metre).
class PlainScene {
public:
    static constexpr float SCALE = 0.01f;

    explicit PlainScene(int count) : random_(SEED), world_(b2Vec2(0.0f, 0.0f)) {
        b2BodyDef wall_def;
        b2Body* walls = world_.CreateBody(&wall_def);
        for (int i = 0; i < 4; ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(_m(CORNERS[i]), _m(CORNERS[(i + 1) % 4]));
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
            def.position = _m(start_position(i));
            def.linearVelocity = _m(random_direction(random_) * KICK_SPEED);
            def.linearDamping = 1.5f;
            def.angularDamping = 0.5f;
            def.bullet = true;
            b2Body* ball = world_.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 1.0f / (engine::PI * circle.m_radius * circle.m_radius);  // mass 1
            fixture.restitution = 0.9f;
            fixture.friction = 0.1f;
            ball->CreateFixture(&fixture);
            balls_.push_back(ball);
        }
    }

    void step(int index) {
        b2Body* ball = balls_[index % balls_.size()];
        if (ball->GetLinearVelocity().Length() < SLOW_SPEED * SCALE)
            ball->SetLinearVelocity(_m(random_direction(random_) * KICK_SPEED));
        world_.Step(static_cast<float>(STEP_TIME), 8, 3);
    }
    float checksum() const { return balls_[0]->GetPosition().x; }

private:
    static b2Vec2 _m(Vec2 v) { return {v.x * SCALE, v.y * SCALE}; }

    engine::Random random_;
    b2World world_;
    std::vector<b2Body*> balls_;
};

void BM_ReferenceSceneThroughPhysicsLayer(benchmark::State& state) {
    run_scene<LayerScene>(state);
}
BENCHMARK(BM_ReferenceSceneThroughPhysicsLayer)->Arg(40)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_ReferenceSceneInPlainBox2D(benchmark::State& state) {
    run_scene<PlainScene>(state);
}
BENCHMARK(BM_ReferenceSceneInPlainBox2D)->Arg(40)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace

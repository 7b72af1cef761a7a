// The reference scene (bench/support/reference_scene.h) through our physics layer, and beside it
// in Box2D alone within the same program, where the clock reads of Box2D's profile are answered
// by the physics layer's no-ops as they are in the game: the gap between the two is the layer's
// own cost. Box2D as it comes, timers and all, runs in plain_box2d_bench.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/reference_scene.h"
#include "engine/core/math.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace {

using engine::Vec2;
using namespace reference_scene;

Vec2 vec2(Point p) {
    return {p.x, p.y};
}

/// The scene through engine::PhysicsWorld and engine::PhysicsBody2D.
class LayerScene {
public:
    explicit LayerScene(int count) {
        walls_ = std::make_unique<engine::PhysicsBody2D>(world_, engine::BodyKind::STATIC);
        for (int i = 0; i < 4; ++i)
            walls_->add_segment(vec2(CORNERS[i]), vec2(CORNERS[(i + 1) % 4]));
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
            ball->set_position(vec2(start_position(i)));
            ball->set_linear_velocity(kick());
            balls_.push_back(std::move(ball));
        }
    }
    ~LayerScene() { balls_.clear(); }

    void step(int index) {
        engine::PhysicsBody2D& ball = *balls_[static_cast<size_t>(index) % balls_.size()];
        if (ball.linear_velocity().length() < SLOW_SPEED) ball.set_linear_velocity(kick());
        world_.step(STEP_TIME);
    }
    float checksum() const { return balls_[0]->get_position().x; }

private:
    Vec2 kick() { return vec2(directions_.next()) * KICK_SPEED; }

    Directions directions_;
    engine::PhysicsWorld world_;
    std::unique_ptr<engine::PhysicsBody2D> walls_;
    std::vector<std::unique_ptr<engine::PhysicsBody2D>> balls_;
};

void BM_ReferenceSceneThroughPhysicsLayer(benchmark::State& state) {
    run<LayerScene>(state);
}
BENCHMARK(BM_ReferenceSceneThroughPhysicsLayer)->Arg(40)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_ReferenceSceneInBox2DWithoutItsTimers(benchmark::State& state) {
    run<Box2DScene>(state);
}
BENCHMARK(BM_ReferenceSceneInBox2DWithoutItsTimers)
    ->Arg(40)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond);

}  // namespace

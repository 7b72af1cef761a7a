/*
 * Creates static and dynamic bodies in one world, keeps ownership of them and hands out plain
 * references. Time passes only through the step and run helpers, in equal slices of one second
 * over the rate. A reference lasts until its body is freed or the scene ends.
 */
#pragma once
// A small physics scene for the tests: a world, balls and walls, stepped by hand.

#include <memory>
#include <vector>

#include "engine/physics/physics_body_2d.h"
#include "engine/physics/physics_world.h"

namespace engine::test {

struct PhysicsScene {
    static constexpr float BALL_RADIUS = 17.0f;

    explicit PhysicsScene(int steps_per_second = 60) : rate(steps_per_second) {}

    PhysicsBody2D& ball(Vec2 position, Vec2 velocity = {}, float radius = BALL_RADIUS) {
        auto& b = _keep(std::make_unique<PhysicsBody2D>(world, BodyKind::DYNAMIC, "ball"));
        b.add_circle(radius);
        b.set_position(position);
        b.set_linear_velocity(velocity);
        b.set_bullet(true);
        b.set_friction(0.0f);
        return b;
    }

    PhysicsBody2D& wall(Vec2 a, Vec2 b) {
        auto& w = _keep(std::make_unique<PhysicsBody2D>(world, BodyKind::STATIC, "wall"));
        w.add_segment(a, b);
        return w;
    }

    /// A closed box of walls around the origin.
    PhysicsBody2D& box(Vec2 half) {
        auto& w = _keep(std::make_unique<PhysicsBody2D>(world, BodyKind::STATIC, "box"));
        std::vector<Vec2> corners{
            {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        w.add_chain(corners, true);
        return w;
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) world.step(1.0 / rate);
    }
    // Rounds to the nearest whole step: 0.5 s at 140 steps per second gives 70.5, cut to 70.
    void run(double seconds) { step(static_cast<int>(seconds * rate + 0.5)); }

    /// Frees a body made by the scene now.
    void free(PhysicsBody2D& body) {
        std::erase_if(bodies,
                      [&](const std::unique_ptr<PhysicsBody2D>& b) { return b.get() == &body; });
    }

    int rate;
    PhysicsWorld world;
    // Declared after the world, so the bodies are destroyed before the world they were built in.
    std::vector<std::unique_ptr<PhysicsBody2D>> bodies;

private:
    // The reference survives later growth of the vector, since only the owning pointers move, not
    // the bodies.
    PhysicsBody2D& _keep(std::unique_ptr<PhysicsBody2D> body) {
        bodies.push_back(std::move(body));
        return *bodies.back();
    }
};

}  // namespace engine::test

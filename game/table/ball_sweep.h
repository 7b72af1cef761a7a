#pragma once
// The sweeps a fast ball runs before each physics step so that it cannot pass through a cushion
// or (the cue ball) another ball within one step: closed formulas over the cushion shapes and the
// balls of the cast registry, with no queries to the physics engine. They find what the step
// would meet; the ball applies it.

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace game {

class Ball;
class GlobalPhysics;

class BallSweep {
public:
    /// Speed above which the sweeps run; also the least relative speed of a pair in the ball
    /// sweep.
    static constexpr float BALL_SUBSTEP_VELOCITY_THRESHOLD = 80.0f;
    static constexpr float BALL_SUBSTEP_VELOCITY_THRESHOLD_SQ = 6400.0f;
    /// How far a resolved pair is pushed apart.
    static constexpr float BALL_SUBSTEP_SEPARATION = 1.0f;
    /// Cushion reflections per step.
    static constexpr int SUBSTEP_MAX_ITERATIONS = 4;
    /// How far short of a cushion the wall sweep stops.
    static constexpr float SUBSTEP_BACKOFF = 0.5f;

    /// A step's way off the cushions: the points it reflects at, in order, the velocity after
    /// the last reflection and that cushion's normal.
    struct WallPath {
        std::array<engine::Vec2, SUBSTEP_MAX_ITERATIONS> stops;
        int count = 0;
        engine::Vec2 velocity;
        engine::Vec2 normal;
    };
    /// The reflections of a circle of `radius` moving from `from` at `velocity` for `delta`
    /// seconds; no stops when it meets no cushion in that time.
    static WallPath walls(const GlobalPhysics& physics, engine::Vec2 from, engine::Vec2 velocity,
                          float radius, double delta);

    /// The first contact of a step between `self` and another ball, resolved: where both stand
    /// at the impact, pushed apart, and their velocities after an elastic exchange.
    struct BallImpact {
        Ball* other = nullptr;
        engine::Vec2 position;
        engine::Vec2 velocity;
        engine::Vec2 other_position;
        engine::Vec2 other_velocity;
    };
    /// Among `candidates`, the ball `self` meets first within `delta` seconds; balls off the
    /// table, passive, slow relative to `self`, or already resolved in step `tick` are skipped,
    /// and on equal times the earlier candidate wins.
    static std::optional<BallImpact> balls(const Ball& self,
                                           std::span<const engine::Handle<Ball>> candidates,
                                           double delta, int64_t tick);
};

}  // namespace game

#pragma once
// The timed pushes abilities give a ball: chasing flowers, wandering like a snake, a rocket's
// thrust, chasing pockets, a push along a direction and a pull toward a point. Several may be
// started on one ball; only the first of them in `Kind` order runs and counts down, and the
// others keep their time until it is their turn.

#include "engine/core/math.h"

#include <array>
#include <optional>

namespace game {

class TableDriver;

class MovementEffect {
public:
    /// In the order in which they take precedence.
    enum class Kind { CHASE_FLOWERS, SNAKE, ROCKET, CHASE_POCKETS, DIRECTION, TARGET };

    /// Gives `kind` `time` seconds, whatever it had left. `aim` is the direction of DIRECTION
    /// and the world point of TARGET; a snake that was not wandering yet picks a random heading.
    void start(Kind kind, double time, engine::Vec2 aim = {});
    void stop(Kind kind) { time_left_[_index(kind)] = 0.0; }
    bool runs(Kind kind) const { return time_left_[_index(kind)] > 0.0; }
    /// Some effect has time left.
    bool running() const { return _active().has_value(); }

    /// One physics step of a ball at `pos` moving at `velocity`: the running effect counts down
    /// by `delta` and gives the standing force it pushes with; nothing when no effect runs. The
    /// pockets the snake and the pocket chase head for are the `driver`'s; none without one.
    std::optional<engine::Vec2> step(double delta, engine::Vec2 pos, engine::Vec2 velocity,
                                     TableDriver* driver);

private:
    static constexpr int KIND_COUNT = 6;
    static size_t _index(Kind kind) { return static_cast<size_t>(kind); }
    std::optional<Kind> _active() const;

    std::array<double, KIND_COUNT> time_left_{};
    /// The snake's heading, a unit vector.
    engine::Vec2 snake_direction_{1.0f, 0.0f};
    engine::Vec2 direction_;
    engine::Vec2 target_;
};

}  // namespace game

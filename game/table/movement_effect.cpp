/*
 * Turns timed effects into the force that pushes a ball during a physics step. `start` sets a
 * kind's time and aim, and `step` picks the first kind with time left, charges the step to it
 * alone and works out its force. The enum's order serves both as precedence and as the index into
 * the times.
 */
#include "game/table/movement_effect.h"

#include "engine/core/random.h"
#include "game/table/pocket.h"
#include "game/table/table_driver.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float FLOWER_FORCE = 800.0f;
constexpr float SNAKE_FORCE = 1000.0f;
/// Radians per second the snake's heading may turn either way.
constexpr float SNAKE_TURN_RATE = 30.0f * engine::PI;
constexpr float ROCKET_FORCE = 2000.0f;
constexpr float POCKET_CHASE_FORCE = 1000.0f;
constexpr float DIRECTION_FORCE = 1000.0f;
constexpr float PULL_FORCE = 100000.0f;

Vec2 random_direction() {
    return Vec2::from_angle(engine::Random::shared().randf_range(0.0f, engine::TAU));
}

}  // namespace

void MovementEffect::start(Kind kind, double time, Vec2 aim) {
    // Must come before the time is written, since `runs` reads it. A snake that is renewed while
    // running keeps its heading.
    if (kind == Kind::SNAKE && !runs(Kind::SNAKE)) snake_direction_ = random_direction();
    if (kind == Kind::DIRECTION) direction_ = aim;
    if (kind == Kind::TARGET) target_ = aim;
    time_left_[_index(kind)] = time;
}

std::optional<MovementEffect::Kind> MovementEffect::_active() const {
    for (int i = 0; i < KIND_COUNT; ++i)
        if (time_left_[static_cast<size_t>(i)] > 0.0) return static_cast<Kind>(i);
    return std::nullopt;
}

std::optional<Vec2> MovementEffect::step(double delta, Vec2 pos, Vec2 velocity,
                                         TableDriver* driver) {
    std::optional<Kind> kind = _active();
    if (!kind) return std::nullopt;
    // The time goes down before the push, so the last step pushes in full: 0.01 s left and a step
    // of 0.016 s leave -0.006, which counts as ended from the next step on.
    time_left_[_index(*kind)] -= delta;
    switch (*kind) {
        case Kind::CHASE_FLOWERS:
            // Without a flower to head for, the chase wanders.
            return random_direction().normalized() * FLOWER_FORCE;
        case Kind::SNAKE: {
            // At 60 steps a second this is 30π / 60, a turn of up to 90 degrees either way per
            // step.
            float turn = SNAKE_TURN_RATE * static_cast<float>(delta);
            snake_direction_ =
                snake_direction_.rotated(engine::Random::shared().randf_range(-turn, turn));
            Vec2 away = driver ? driver->get_dir_away_from_pockets(pos) : Vec2{};
            return (snake_direction_ + away).normalized() * SNAKE_FORCE;
        }
        case Kind::ROCKET:
            return velocity.normalized() * ROCKET_FORCE;
        case Kind::CHASE_POCKETS: {
            Pocket* target = driver ? driver->get_closest_pocket(pos) : nullptr;
            // Without a pocket the force is zero, but the effect still runs and uses up its time.
            return target ? pos.direction_to(target->position) * POCKET_CHASE_FORCE : Vec2{};
        }
        case Kind::DIRECTION:
            return direction_.normalized() * DIRECTION_FORCE;
        case Kind::TARGET:
            return pos.direction_to(target_) * PULL_FORCE;
    }
    return std::nullopt;
}

}  // namespace game

#pragma once
// Every ball pushed one way at once: rows of chevrons stream across the table in the push's
// direction (the child group "rotation" carries them), quicker for a small force and slower for
// a strong one.

#include "game/effects/effect.h"

namespace game {

class Conveyor : public Effect {
public:
    /// The animation's length at speed 1.
    static constexpr double ANIMATION_LENGTH = 1.2;

    explicit Conveyor(std::string name);

    /// Turns the chevrons to `angle` (radians).
    void set_effect_rotation(float angle);
    /// Plays the animation at 1 / `force` of its speed.
    void set_duration(float force);
    double animation_speed() const { return _speed; }

    double duration() const override { return ANIMATION_LENGTH / _speed; }

protected:
    void _on_play() override { _speed = 1.0; }
    void _animate(double t) override;

private:
    class Chevrons;
    engine::Node2D& _rotation;
    Chevrons& _chevrons;
    double _speed = 1.0;
};

}  // namespace game

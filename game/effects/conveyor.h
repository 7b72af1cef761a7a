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
    double animation_speed() const { return speed_; }

    double duration() const override { return ANIMATION_LENGTH / speed_; }

protected:
    void on_play() override { speed_ = 1.0; }
    void _animate(double t) override;

private:
    class Chevrons;
    engine::Node2D& rotation_;
    Chevrons& chevrons_;
    double speed_ = 1.0;
};

}  // namespace game

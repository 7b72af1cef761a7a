#pragma once
// An effect made of particle emitters alone: they all start when it plays, and it ends once the
// longest-lived of them is done. A group may turn as it plays, carrying particles that move with
// it into a swirl.

#include "game/effects/effect.h"

#include <algorithm>
#include <vector>

namespace game {

class ParticleGroup : public Effect {
public:
    struct Emitter {
        ParticleLook look;
        double delay = 0.0;
    };

    /// `turn_speed` in radians per second.
    ParticleGroup(std::string name, std::vector<Emitter> emitters, float turn_speed = 0.0f);

    double duration() const override { return duration_; }
    /// Bursts show best soon after they start, before their particles spread thin.
    double showcase_time() const override { return std::min(0.25, duration_ * 0.3); }

protected:
    void _animate(double t) override;

private:
    double duration_ = 0.01;
    float turn_speed_;
    float start_rotation_ = 0.0f;
};

}  // namespace game

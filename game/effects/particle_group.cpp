#include "game/effects/particle_group.h"

#include <algorithm>

namespace game {

namespace {
constexpr double MIN_DURATION = 0.01;
}

ParticleGroup::ParticleGroup(std::string name, std::vector<Emitter> emitters, float turn_speed)
    : Effect(std::move(name)), _turn_speed(turn_speed) {
    for (const Emitter& e : emitters) {
        _add_particles(e.look, e.delay);
        _duration = std::max(_duration, e.delay + e.look.lifetime);
    }
    _duration = std::max(_duration, MIN_DURATION);
}

void ParticleGroup::_animate(double t) {
    if (_turn_speed == 0.0f) return;
    if (t == 0.0) _start_rotation = get_rotation();
    set_rotation(_start_rotation + _turn_speed * static_cast<float>(t));
}

}  // namespace game

/*
 * Turns a list of emitters into one effect and works out its length from them.
 */
#include "game/effects/particle_group.h"

#include <algorithm>

namespace game {

namespace {
constexpr double MIN_DURATION = 0.01;
}

ParticleGroup::ParticleGroup(std::string name, std::vector<Emitter> emitters, float turn_speed)
    : Effect(std::move(name)), turn_speed_(turn_speed) {
    for (const Emitter& e : emitters) {
        add_particles(e.look, e.delay);
        // The latest end counts: a delay of 0.2 with a lifetime of 0.6 gives 0.8.
        duration_ = std::max(duration_, e.delay + e.look.lifetime);
    }
    duration_ = std::max(duration_, MIN_DURATION);
}

void ParticleGroup::_animate(double t) {
    if (turn_speed_ == 0.0f) return;
    // Taken afresh at time 0, so a replay turns from its new angle.
    if (t == 0.0) start_rotation_ = get_rotation();
    set_rotation(start_rotation_ + turn_speed_ * static_cast<float>(t));
}

}  // namespace game

#pragma once
// How one particle emitter of an effect looks and moves: the few settings an effect scene gives,
// the rest left at one-shot bursts. Colours run from the first to the last over a particle's
// life; the size shrinks to nothing unless the look says otherwise.

#include "engine/core/math.h"
#include "engine/render/cpu_particles_2d.h"

#include <initializer_list>
#include <vector>

namespace game {

enum class ParticleShape { DOT, GLOW, STREAK, STAR, SQUARE };

struct ParticleLook {
    int amount = 12;
    double lifetime = 0.6;
    float explosiveness = 1.0f;
    ParticleShape shape = ParticleShape::DOT;
    /// Light that adds to what is under it, for sparks and glows.
    bool additive = true;
    std::vector<engine::Color> colors = {engine::Color::white()};
    float size_min = 0.3f;
    float size_max = 0.6f;
    /// The size at the end of a particle's life, relative to its start.
    float end_size = 0.0f;
    engine::Vec2 direction{1, 0};
    float spread = 180.0f;
    float speed_min = 80.0f;
    float speed_max = 200.0f;
    engine::Vec2 gravity{0, 0};
    float damping = 0.0f;
    /// Particles are born anywhere in a disc of this radius around the emitter.
    float emission_radius = 0.0f;
    /// Degrees; particles turn towards their direction of flight when `align` is set.
    float angle_min = 0.0f;
    float angle_max = 0.0f;
    float spin_min = 0.0f;
    float spin_max = 0.0f;
    bool align = false;
    /// Particles move with the effect rather than staying where they were born.
    bool local = false;

    /// Configures `emitter` as a one-shot burst of this look.
    void apply(engine::CPUParticles2D& emitter) const;
};

}  // namespace game

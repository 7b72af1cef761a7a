/*
 * Copies a look's settings onto an engine emitter and fetches the shared picture and material for
 * it. Fields the look does not hold are left as the emitter has them, except those fixed here for
 * a one-shot burst.
 */
#include "game/effects/particle_look.h"

#include "game/effects/effect_textures.h"

namespace game {

void ParticleLook::apply(engine::CPUParticles2D& emitter) const {
    emitter.amount = amount;
    emitter.lifetime = lifetime;
    emitter.one_shot = true;
    emitter.explosiveness = explosiveness;
    emitter.local_coords = local;
    // Without a radius all particles start at the emitter's own point.
    emitter.emission_shape = emission_radius > 0.0f ? engine::CPUParticles2D::EmissionShape::SPHERE
                                                    : engine::CPUParticles2D::EmissionShape::POINT;
    emitter.emission_sphere_radius = emission_radius;
    emitter.direction = direction;
    emitter.spread = spread;
    emitter.initial_velocity_min = speed_min;
    emitter.initial_velocity_max = speed_max;
    emitter.gravity = gravity;
    emitter.damping = damping;
    emitter.angle_min = angle_min;
    emitter.angle_max = angle_max;
    emitter.angular_velocity_min = spin_min;
    emitter.angular_velocity_max = spin_max;
    emitter.align_to_velocity = align;
    emitter.scale_amount_min = size_min;
    emitter.scale_amount_max = size_max;
    emitter.scale_curve = engine::Curve(1.0f, end_size);
    if (colors.size() > 1) {
        engine::Gradient ramp;
        // Spreads the colours evenly over the life: three land at 0, 0.5 and 1. The division needs
        // at least two colours, hence the check above.
        for (size_t i = 0; i < colors.size(); ++i)
            ramp.add_stop(static_cast<float>(i) / static_cast<float>(colors.size() - 1), colors[i]);
        emitter.color_ramp = ramp;
        emitter.color = engine::Color::white();
    } else {
        // Clears a ramp set by an earlier look, so that the single colour stands alone.
        emitter.color_ramp.reset();
        emitter.color = colors.empty() ? engine::Color::white() : colors[0];
    }
    EffectTextures& textures = EffectTextures::get();
    // Null without a renderer; the other settings are applied all the same.
    emitter.texture = textures.particle(shape);
    emitter.set_material(additive ? textures.additive() : nullptr);
}

}  // namespace game

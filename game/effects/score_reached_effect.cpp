/*
 * Shows a star that grows to twice its size while it fades, and spawns a separate shockwave when
 * play begins. _animate sets the effect's own scale and the opacity, so draw works in fixed,
 * unscaled units.
 */
#include "game/effects/score_reached_effect.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_manager.h"

#include <array>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

ScoreReachedEffect::ScoreReachedEffect(std::string name, std::vector<ParticleLook> particles)
    : Effect(std::move(name)) {
    for (const ParticleLook& look : particles) add_particles(look);
}

void ScoreReachedEffect::on_play() {
    // Around the figure itself, where the player's eye is.
    if (Effect* wave = EffectManager::get().spawn("pocket_shockwave", get_global_position()))
        wave->set_scale({SHOCKWAVE_SCALE, SHOCKWAVE_SCALE});
}

void ScoreReachedEffect::_animate(double t) {
    float grow = _progress(t, 0.0, 0.7, engine::Transition::QUAD, engine::Ease::OUT);
    float s = 1.0f + grow;
    set_scale({s, s});
    // The star is gone at 0.5 s, while the growth runs on to 0.7 s, so it is still growing as it
    // vanishes.
    alpha_ = 1.0f - _progress(t, 0.0, 0.5);
}

void ScoreReachedEffect::draw(engine::Renderer& renderer) {
    if (alpha_ <= 0.0f) return;
    // A five-pointed star with a glow behind it.
    std::array<Vec2, 10> star;
    for (int i = 0; i < 10; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart, with the first tip
        // pointing up.
        float r = i % 2 == 0 ? 30.0f : 13.0f;
        star[i] = Vec2::from_angle(-engine::PI / 2 + i * engine::PI / 5) * r;
    }
    renderer.set_blend_mode(engine::BlendMode::ADD);
    renderer.draw_circle({}, 44.0f, Color(1.0f, 0.75f, 0.2f, 0.18f * alpha_));
    renderer.draw_circle({}, 26.0f, Color(1.0f, 0.85f, 0.35f, 0.25f * alpha_));
    renderer.set_blend_mode(engine::BlendMode::MIX);
    renderer.draw_polygon(star, Color(1.0f, 0.82f, 0.25f, alpha_));
    // Shrinks the same points in place for a paler core, its tips at 16.5.
    for (Vec2& p : star) p *= 0.55f;
    renderer.draw_polygon(star, Color(1.0f, 0.96f, 0.7f, alpha_));
}

}  // namespace game

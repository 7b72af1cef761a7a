/*
 * Feeds the time-driven radii and peak to a shader, which draws the wave on a plain square.
 */
#include "game/effects/pocket_shockwave.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_textures.h"

namespace game {

using engine::Ease;
using engine::Transition;

// Each instance has its own material, so waves playing together keep separate radii.
PocketShockwave::PocketShockwave(std::string name)
    : Effect(std::move(name)), material_(EffectTextures::own_material("shockwave")) {
    if (material_) material_->set_blend_mode(engine::BlendMode::ADD);
}

void PocketShockwave::_animate(double t) {
    radius_ = _progress(t, 0.0, 0.4, Transition::QUAD, Ease::OUT);
    peak_ = 1.0f - _progress(t, 0.0, 0.5, Transition::QUAD, Ease::OUT);
    radius2_ = 1.5f * _progress(t, 0.2, 0.6, Transition::QUAD, Ease::OUT);
    if (!material_) return;
    material_->set_shader_parameter("radius", radius_);
    material_->set_shader_parameter("radius2", radius2_);
    material_->set_shader_parameter("peak", peak_);
}

void PocketShockwave::draw(engine::Renderer& renderer) {
    // `radius2_` heads for 1.5 and passes 1 at about 0.45 seconds; from then on nothing is drawn,
    // though the effect lasts 1.3.
    if (!material_ || radius2_ >= 1.0f) return;
    float half = SIZE * 0.5f;
    engine::MaterialPtr saved = renderer.material();
    renderer.set_material(material_);
    renderer.draw_texture_rect(nullptr, {-half, -half, SIZE, SIZE});
    // Gives the renderer back the material it had before.
    renderer.set_material(std::move(saved));
}

}  // namespace game

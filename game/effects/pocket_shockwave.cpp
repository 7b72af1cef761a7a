#include "game/effects/pocket_shockwave.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_textures.h"

namespace game {

using engine::Ease;
using engine::Transition;

PocketShockwave::PocketShockwave(std::string name)
    : Effect(std::move(name)), _material(EffectTextures::own_material("shockwave")) {
    if (_material) _material->set_blend_mode(engine::BlendMode::ADD);
}

void PocketShockwave::_animate(double t) {
    _radius = _progress(t, 0.0, 0.4, Transition::QUAD, Ease::OUT);
    _peak = 1.0f - _progress(t, 0.0, 0.5, Transition::QUAD, Ease::OUT);
    _radius2 = 1.5f * _progress(t, 0.2, 0.6, Transition::QUAD, Ease::OUT);
    if (!_material) return;
    _material->set_shader_parameter("radius", _radius);
    _material->set_shader_parameter("radius2", _radius2);
    _material->set_shader_parameter("peak", _peak);
}

void PocketShockwave::draw(engine::Renderer& renderer) {
    if (!_material || _radius2 >= 1.0f) return;
    float half = SIZE * 0.5f;
    engine::MaterialPtr saved = renderer.material();
    renderer.set_material(_material);
    renderer.draw_texture_rect(nullptr, {-half, -half, SIZE, SIZE});
    renderer.set_material(std::move(saved));
}

}  // namespace game

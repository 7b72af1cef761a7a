#include "game/effects/zap_line.h"

#include "game/effects/effect_textures.h"

#include <algorithm>

namespace game {

using engine::Vec2;

ZapLine::ZapLine(std::string name, engine::Curve curve, engine::Gradient gradient_mod,
                 engine::Color glow)
    : Effect(std::move(name)),
      _curve(std::move(curve)),
      _gradient_mod(std::move(gradient_mod)),
      _glow(add_child<engine::Line2D>("Glow")),
      _line(add_child<engine::Line2D>("Line")) {
    _glow.set_default_color(glow);
    _glow.set_material(EffectTextures::get().additive());
    _line.set_material(EffectTextures::get().additive());
}

void ZapLine::setup(Vec2 from, Vec2 to) {
    set_global_position(from);
    Vec2 d = to_local(to);
    std::vector<Vec2> points = {{}, d * 0.2f, d * 0.8f, d};
    _glow.set_points(points);
    _line.set_points(std::move(points));
}

Vec2 ZapLine::end() const {
    const auto& points = _line.get_points();
    return to_global(points.empty() ? Vec2() : points.back());
}

void ZapLine::_animate(double t) {
    float life = static_cast<float>(std::clamp(t / LIFE, 0.0, 1.0));
    float w = WIDTH * _curve.sample(life);
    _line.set_width(w);
    _glow.set_width(w * 2.6f);
    _line.set_modulate(_gradient_mod.sample(life));
    _glow.set_modulate(_gradient_mod.sample(life));
}

}  // namespace game

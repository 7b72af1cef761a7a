/*
 * Draws one zap as two additive lines that share four points. setup must place them first; after
 * that _animate changes only their width and tint.
 */
#include "game/effects/zap_line.h"

#include "game/effects/effect_textures.h"

#include <algorithm>

namespace game {

using engine::Vec2;

ZapLine::ZapLine(std::string name, engine::Curve curve, engine::Gradient gradient_mod,
                 engine::Color glow)
    : Effect(std::move(name)),
      curve_(std::move(curve)),
      gradient_mod_(std::move(gradient_mod)),
      glow_(add_child<engine::Line2D>("Glow")),
      line_(add_child<engine::Line2D>("Line")) {
    glow_.set_default_color(glow);
    glow_.set_material(EffectTextures::get().additive());
    line_.set_material(EffectTextures::get().additive());
}

void ZapLine::setup(Vec2 from, Vec2 to) {
    set_global_position(from);
    // Points are local, so the position has to be set first. A target 100 units away gives points
    // at 0, 20, 80 and 100.
    Vec2 d = to_local(to);
    std::vector<Vec2> points = {{}, d * 0.2f, d * 0.8f, d};
    glow_.set_points(points);
    line_.set_points(std::move(points));
}

Vec2 ZapLine::end() const {
    const auto& points = line_.get_points();
    // Before setup the line has no points, and its own position is returned.
    return to_global(points.empty() ? Vec2() : points.back());
}

void ZapLine::_animate(double t) {
    // At 0.15 s life is 0.5; past 0.3 s it stays at 1.
    float life = static_cast<float>(std::clamp(t / LIFE, 0.0, 1.0));
    float w = WIDTH * curve_.sample(life);
    line_.set_width(w);
    glow_.set_width(w * 2.6f);
    line_.set_modulate(gradient_mod_.sample(life));
    glow_.set_modulate(gradient_mod_.sample(life));
}

}  // namespace game

/*
 * Computes scale, shake and opacity from the time alone, then draws the sign from them with plain
 * shapes.
 */
#include "game/effects/deny_effect.h"

#include "engine/render/renderer.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

DenyEffect::DenyEffect(std::string name) : Effect(std::move(name)) {}

void DenyEffect::_animate(double t) {
    scale_ = _progress(t, 0.0, 0.18, engine::Transition::BACK, engine::Ease::OUT);
    float shaking = 1.0f - _progress(t, 0.15, 0.3);
    // The swing is up to 5 pixels and dies out at 0.45 seconds, just as the fade begins.
    shake_ = t > 0.15 ? std::sin(static_cast<float>(t) * 60.0f) * 5.0f * shaking : 0.0f;
    alpha_ = 1.0f - _progress(t, 0.45, 0.25);
}

void DenyEffect::draw(engine::Renderer& renderer) {
    if (alpha_ <= 0.0f || scale_ <= 0.0f) return;
    float r = 16.0f * scale_;
    Vec2 c{shake_, 0.0f};
    Color red(0.92f, 0.2f, 0.2f, alpha_);
    renderer.draw_circle(c + Vec2{2, 3}, r + 2.0f, Color(0, 0, 0, 0.3f * alpha_));
    renderer.draw_circle(c, r, Color(1, 1, 1, 0.85f * alpha_));
    renderer.draw_ring(c, r * 0.72f, r, red);
    // The bar's ends reach 0.78 of the radius, past the ring's inner edge at 0.72, so no gap
    // shows.
    Vec2 d = Vec2::from_angle(engine::PI * 0.75f) * (r * 0.78f);
    renderer.draw_line(c - d, c + d, red, r * 0.26f);
}

}  // namespace game

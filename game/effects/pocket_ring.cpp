/*
 * Computes the ring's scale and strength from the effect's time, then draws a faint wide band and
 * a bright thin edge from them.
 */
#include "game/effects/pocket_ring.h"

#include "engine/render/renderer.h"

namespace game {

PocketRing::PocketRing(std::string name) : Effect(std::move(name)) {}

void PocketRing::_animate(double t) {
    scale_ = 0.01f + (END_SCALE - 0.01f) *
                         _progress(t, 0.0, 0.4, engine::Transition::CUBIC, engine::Ease::OUT);
    // Fully faded at 0.35 seconds, shortly before the growth ends at 0.4 with a radius of 80.
    alpha_ = 1.0f - _progress(t, 0.0, 0.35);
}

void PocketRing::draw(engine::Renderer& renderer) {
    float r = SIZE * 0.5f * scale_;
    float width = 2.0f + 5.0f * alpha_;
    renderer.set_blend_mode(engine::BlendMode::ADD);
    renderer.draw_ring({}, r * 0.55f, r, engine::Color(1.0f, 0.95f, 0.8f, 0.12f * alpha_));
    renderer.draw_ring({}, r - width, r, engine::Color(1.0f, 0.97f, 0.9f, 0.85f * alpha_));
    // Puts normal blending back for whatever is drawn next.
    renderer.set_blend_mode(engine::BlendMode::MIX);
}

}  // namespace game

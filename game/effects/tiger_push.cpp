/*
 * Draws three staggered slashes and emits one signal when they land. _animate stores the time and
 * emits, and draw derives each blade from that stored time alone.
 */
#include "game/effects/tiger_push.h"

#include "engine/render/renderer.h"

#include <array>

namespace game {

using engine::Color;
using engine::Vec2;

TigerPush::TigerPush(std::string name) : Effect(std::move(name)) {}

void TigerPush::on_play() {
    // Each play starts from the default, so a different strength must be set after play begins and
    // before PUSH_TIME.
    strength_ = DEFAULT_STRENGTH;
    pushed_ = false;
}

void TigerPush::_animate(double t) {
    t_ = t;
    // The frame may step past the exact moment, hence the comparison, and the flag keeps later
    // frames from emitting again.
    if (!pushed_ && t >= PUSH_TIME) {
        pushed_ = true;
        slashes_landed.emit(strength_);
    }
}

void TigerPush::draw(engine::Renderer& renderer) {
    // Each slash is a tapered blade drawn from its tail to a tip that races across the table.
    constexpr std::array<float, 3> OFFSETS = {-70.0f, 0.0f, 70.0f};
    Vec2 along = Vec2::from_angle(-0.6f);
    Vec2 across{-along.y, along.x};
    for (size_t i = 0; i < OFFSETS.size(); ++i) {
        // The last slash starts at 0.1 s, is full length at 0.32 s and fades from 0.4 s to 0.8 s,
        // which is LENGTH.
        double start = 0.05 * static_cast<double>(i);
        float reach = _progress(t_, start, 0.22, engine::Transition::CUBIC, engine::Ease::OUT);
        float fade = 1.0f - _progress(t_, start + 0.3, 0.4);
        if (reach <= 0.0f || fade <= 0.0f) continue;
        Vec2 base = across * OFFSETS[i] - along * 280.0f;
        Vec2 tip = base + along * (560.0f * reach);
        Vec2 mid = (base + tip) * 0.5f;
        float w = 14.0f * fade;
        std::array<Vec2, 4> blade = {base, mid + across * w, tip, mid - across * w};
        renderer.draw_polygon(blade, Color(0.1f, 0.02f, 0.0f, 0.55f * fade));
        std::array<Vec2, 4> core = {base, mid + across * (w * 0.45f), tip,
                                    mid - across * (w * 0.45f)};
        renderer.set_blend_mode(engine::BlendMode::ADD);
        renderer.draw_polygon(core, Color(1.0f, 0.55f, 0.1f, 0.95f * fade));
        renderer.set_blend_mode(engine::BlendMode::MIX);
    }
}

}  // namespace game

/*
 * Pops up a die drawn from rounded rectangles and circles, lets it rise and fades it out, with the
 * face chosen by `set_value`. `on_play` puts the sixth face back, so the value has to be set after
 * the play has started.
 */
#include "game/effects/dice_pop.h"

#include "engine/render/renderer.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

// Pips of each face on a -1..1 grid.
constexpr std::array<std::array<Vec2, 6>, 6> PIPS = {{
    {{{0, 0}}},
    {{{-1, -1}, {1, 1}}},
    {{{-1, -1}, {0, 0}, {1, 1}}},
    {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
    {{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
    {{{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}},
}};

}  // namespace

DicePop::DicePop(std::string name, std::vector<ParticleLook> particles) : Effect(std::move(name)) {
    for (const ParticleLook& look : particles) add_particles(look);
}

// A value of 4 is stored as face 3, and 9 is clamped to face 5, which keeps the index inside the
// pip table.
void DicePop::set_value(int value) {
    face_ = std::clamp(value - 1, 0, FACES - 1);
}

void DicePop::_animate(double t) {
    scale_ = _progress(t, 0.0, 0.25, engine::Transition::BACK, engine::Ease::OUT);
    rise_ = 26.0f * _progress(t, 0.0, POP_LENGTH, engine::Transition::QUAD, engine::Ease::OUT);
    // The fade ends at 0.9 seconds, together with the rise and the animation.
    alpha_ = 1.0f - _progress(t, 0.6, 0.3);
}

void DicePop::draw(engine::Renderer& renderer) {
    if (alpha_ <= 0.0f || scale_ <= 0.0f) return;
    float half = 15.0f * scale_;
    Vec2 c{0.0f, -rise_};
    engine::Rect2 body{c.x - half, c.y - half, half * 2, half * 2};
    renderer.draw_rounded_rect({body.position + Vec2{2, 3}, body.size}, half * 0.35f,
                               Color(0, 0, 0, 0.3f * alpha_));
    renderer.draw_rounded_rect(body, half * 0.35f, Color(0.98f, 0.97f, 0.94f, alpha_));
    renderer.draw_rounded_rect_outline(body, half * 0.35f, Color(0.75f, 0.72f, 0.68f, alpha_),
                                       1.5f);
    // Faces with fewer than six pips leave default entries at the end of their row, so the loop
    // must stop at the face's own count.
    int count = face_ + 1;
    Color pip =
        face_ == 0 ? Color(0.85f, 0.15f, 0.18f, alpha_) : Color(0.13f, 0.13f, 0.16f, alpha_);
    for (int i = 0; i < count; ++i)
        renderer.draw_circle(c + PIPS[face_][i] * (half * 0.52f),
                             half * (face_ == 0 ? 0.28f : 0.16f), pip);
}

}  // namespace game

#include "game/ui/heart.h"

#include "engine/render/renderer.h"
#include "game/services/audio_manager.h"

#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color FULL = Color::from_rgba8(232, 62, 84);
const Color BROKEN = Color::from_rgba8(62, 64, 76);
/// How far apart the halves of a broken heart stand.
constexpr float CRACK_GAP = 2.5f;
/// How much a heart swells halfway through an animation.
constexpr float SWELL = 0.35f;
constexpr float SEAM_OVERLAP = 0.75f;

}  // namespace

Heart::Heart() : engine::Node2D("Heart") {}

void Heart::show_full(bool instant) {
    if (!broken) return;
    broken = false;
    _play(Animation::RESTORE, instant);
}

void Heart::show_broken(bool instant) {
    if (broken) return;
    broken = true;
    _play(Animation::BREAK, instant);
    if (!instant) AudioManager::get().play("heartbreak");
}

void Heart::_play(Animation animation, bool instant) {
    playing = instant ? Animation::NONE : animation;
    progress = instant ? 1.0f : 0.0f;
}

void Heart::process(double delta) {
    if (playing == Animation::NONE) return;
    const double length = playing == Animation::BREAK ? BREAK_TIME : RESTORE_TIME;
    progress = std::min(1.0f, progress + static_cast<float>(delta / length));
    if (progress >= 1.0f) playing = Animation::NONE;
}

void Heart::draw(engine::Renderer& r) {
    // 0 for a full heart, 1 for a broken one; an animation runs between them.
    float cracked = broken ? 1.0f : 0.0f;
    if (playing == Animation::BREAK) cracked = progress;
    if (playing == Animation::RESTORE) cracked = 1.0f - progress;
    const float swell =
        playing == Animation::NONE ? 1.0f : 1.0f + SWELL * std::sin(engine::PI * progress);
    const float s = SIZE * 0.5f * swell;
    const Color color = FULL.lerp(BROKEN, cracked);
    // Two halves, each a lobe and half of the point, that part along the crack.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 apart{side * CRACK_GAP * cracked, 0.0f};
        r.draw_circle(apart + Vec2{side * s * 0.5f, -s * 0.25f}, s * 0.55f, color);
        // Each half reaches a little past the middle, so a whole heart shows no seam.
        const float inner = -side * SEAM_OVERLAP;
        const Vec2 tri[3] = {apart + Vec2{side * s * 1.02f, -s * 0.05f},
                             apart + Vec2{inner, -s * 0.05f}, apart + Vec2{inner, s * 1.05f}};
        r.draw_polygon(tri, color);
    }
}

}  // namespace game

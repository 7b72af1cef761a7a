/*
 * Draws a black hole in layers from its pocket's current state, read anew at each draw, while
 * `process` follows the pocket's position and turns the swirl.
 */
#include "game/effects/hole_view.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "game/table/pocket.h"
#include "game/table/table_layout.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {
constexpr float SWIRL_SPEED = 1.5f;
constexpr int SWIRL_ARMS = 3;
}  // namespace

// Holds a plain reference, so the hole must outlive its view.
HoleView::HoleView(Pocket& hole) : engine::Node2D("HoleView"), hole_(hole) {
    set_z_index(-1);
}

void HoleView::process(double delta) {
    set_position(hole_.position);
    swirl_ += static_cast<float>(delta) * SWIRL_SPEED;
}

void HoleView::draw(engine::Renderer& r) {
    const float R = TableLayout::POCKET_HOLE_RADIUS * std::clamp(hole_.scale, 0.0f, 1.0f);
    // A hole this small draws nothing at all, its label and shield included.
    if (R <= 0.5f) return;
    r.draw_circle({}, R + 6.0f, Color(0.35f, 0.1f, 0.55f, 0.35f));
    r.draw_circle({}, R, Color::from_rgba8(6, 4, 12));
    for (int arm = 0; arm < SWIRL_ARMS; ++arm) {
        // The arms start a third of a turn apart, about 2.09 radians, and span 1.6, which leaves a
        // gap between them.
        float start = swirl_ + engine::TAU * static_cast<float>(arm) / SWIRL_ARMS;
        r.draw_arc({}, R * 0.65f, start, start + 1.6f, 3.0f, Color(0.6f, 0.3f, 0.9f, 0.8f));
    }
    r.draw_ring({}, R, R + 2.5f, Color(0.75f, 0.45f, 1.0f));
    if (hole_.shield_visible) r.draw_ring({}, R + 3.0f, R + 7.0f, Color(0.4f, 0.9f, 1.0f));
    if (hole_.skull_visible) TableText::draw_centered(r, "💀", {}, 22, Color::white());
    Vec2 label_at{0.0f, -R - 14.0f};
    // The disc reaches to within 1 of R and so overlaps the violet ring, which is why it is drawn
    // after it.
    r.draw_circle(label_at, 13.0f, Color(0.1f, 0.05f, 0.18f, 0.9f));
    TableText::draw_centered(r, hole_.multiplier_label, label_at, 14, Color(1.0f, 0.85f, 0.3f));
}

}  // namespace game

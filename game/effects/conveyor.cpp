/*
 * Streams chevrons along +x in a child node and turns that node to face the push. `_animate`
 * converts the time into a 0 to 1 progress, from which the inner class derives both scroll and
 * fade, so a changed speed alters the pace but not the pattern.
 */
#include "game/effects/conveyor.h"

#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

/// Rows of chevrons pointing along +x, scrolled by `progress` (0..1 of the animation).
class Conveyor::Chevrons : public engine::Node2D {
public:
    static constexpr float SPACING = 90.0f;
    static constexpr int ROWS = 11;
    static constexpr int COLUMNS = 11;

    Chevrons() : engine::Node2D("Chevrons") {}
    float progress = 0.0f;

    void draw(engine::Renderer& renderer) override {
        // Fades in over the first fifth and out over the last quarter: at progress 0.1 the factor
        // is 0.5.
        float fade = std::min(1.0f, progress * 5.0f) * std::min(1.0f, (1.0f - progress) * 4.0f);
        if (fade <= 0.0f) return;
        float scroll = progress * SPACING * 3.0f;
        renderer.set_blend_mode(engine::BlendMode::ADD);
        for (int row = 0; row < ROWS; ++row)
            for (int col = 0; col < COLUMNS; ++col) {
                // The offset wraps after one spacing, where each chevron takes its neighbour's
                // place, so few columns read as a stream. Odd rows sit half a spacing along.
                float x = (col - COLUMNS / 2) * SPACING + std::fmod(scroll, SPACING) +
                          (row % 2) * SPACING * 0.5f;
                float y = (row - ROWS / 2) * SPACING;
                // Brighter towards the middle of the table, fading at its ends.
                float edge = 1.0f - std::min(1.0f, std::abs(x) / (SPACING * COLUMNS * 0.5f));
                Color c(0.55f, 0.85f, 1.0f, 0.35f * fade * edge);
                std::array<Vec2, 3> arm = {Vec2{x - 12, y - 16}, Vec2{x + 8, y},
                                           Vec2{x - 12, y + 16}};
                renderer.draw_polyline(arm, c, 6.0f);
            }
        renderer.set_blend_mode(engine::BlendMode::MIX);
    }
};

Conveyor::Conveyor(std::string name)
    : Effect(std::move(name)),
      rotation_(add_child<engine::Node2D>("rotation")),
      chevrons_(rotation_.add_child<Chevrons>()) {}

void Conveyor::set_effect_rotation(float angle) {
    rotation_.set_rotation(angle);
}

// From speed 1, a force of 2 gives speed 0.5 and a length of 2.4 seconds. Zero or negative forces
// are ignored, which keeps `duration` from dividing by zero.
void Conveyor::set_duration(float force) {
    if (force > 0.0f) speed_ /= force;
}

void Conveyor::_animate(double t) {
    chevrons_.progress = static_cast<float>(std::clamp(t / duration(), 0.0, 1.0));
}

}  // namespace game

/*
 * Works out a ball's resting orientation and the particles and outline its score earns.
 */
#include "game/table/ball_looks.h"

#include <algorithm>

namespace game {

using engine::Vec3;

engine::Basis BallLooks::start_orientation() {
    return engine::Basis{}
        .rotated(Vec3{0.0f, 0.0f, -1.0f}, engine::PI / 2.0f)
        .rotated(Vec3{1.0f, 0.0f, 0.0f}, engine::PI / 1.5f);
}

void BallLooks::show_score_effects(int64_t s) {
    particles_emitting = s >= 10;
    particle_amount = s >= 10 ? static_cast<int>(std::min<int64_t>(10, s / 5)) : 0;
    outline_visible = s >= 20;
    if (outline_visible) {
        // A score of 70 gives e = 2, so saturation 0.1 and radius 0.38; they reach their caps at
        // 140 and 80.
        int64_t e = (s - 20) / 20;
        score_effects_saturation = std::min(0.3f, 0.05f * static_cast<float>(e));
        outline_radius2 = std::min(0.4f, 0.26f + 0.06f * static_cast<float>(e));
    }
}

}  // namespace game

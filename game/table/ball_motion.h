#pragma once
// What a ball keeps of its motion between frames and physics steps, beside the body's own
// velocity: the last frame's displacement (the rolling look and the contact sounds read it),
// the size and damping factors, a pocket's pull and the movement effects.

#include "engine/core/math.h"
#include "game/table/movement_effect.h"

#include <cstdint>

namespace game {

struct BallMotion {
    /// The world position at the previous rendered frame.
    engine::Vec2 prev_pos;
    /// Distance moved during the last rendered frame (units per frame).
    float speed_amount = 0.0f;
    engine::Vec2 speed_dir;
    /// The last frame's direction in the body's own rotated frame.
    engine::Vec2 speed_dir_global;
    /// `speed_dir_global` turned by +90 degrees: the axis the face rolls about.
    engine::Vec2 rotate_axis;
    /// The weight class's size factor.
    float scale_modifier = 1.0f;
    float linear_damp_mod = 1.0f;
    /// A pocket's pull in progress: 1 when it starts, pocketed at 0.
    float pocket_timer = 1.0f;
    /// Pulled toward a point, and 100 heavy meanwhile.
    bool pulled = false;
    /// The physics step in which the ball last took part in a resolved sweep contact.
    int64_t substep_tick = -1;
    MovementEffect effect;
};

}  // namespace game

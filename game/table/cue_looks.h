#pragma once
// What the cue ball shows around itself while it aims, as the cue view draws it: the cue
// stick, the charge ring, the drag line and the cancel marker. The cue ball sets it every frame.

#include "engine/core/math.h"

#include <vector>

namespace game {

struct CueLooks {
    bool cancel_visible = false;
    engine::Vec2 cancel_position;
    float cancel_scale = 0.0f;
    float cancel_phase = 0.0f;
    /// The drag line's dots, from the press point toward the pointer.
    std::vector<engine::Vec2> drag_line;
    float drag_line_opacity = 1.0f;
    bool charge_visible = false;
    float charge_amount = 0.0f;
    float cue_alpha = 0.0f;
    float cue_angle = 0.0f;
    /// Where the cue pivots: the cue ball's centre while a shot is held, then where it struck.
    engine::Vec2 cue_world_pos;
    /// The cue sprite's offset along the cue pivot's axis.
    float cue_offset = 0.0f;
    float cue_flash = 0.0f;
    /// Seconds left of the cue's strike animation; 0 once it rests.
    double cue_strike_time = 0.0;
};

}  // namespace game

#pragma once
// Where the cue ball's aim stands: a shot held (the pointer or the stick still pulling) or
// prepared (held, or armed and waiting for the widget's fire control in precise mode), the shot
// vector and the points of the pull. The cue ball changes it as it reads the input.

#include "engine/core/math.h"

#include <deque>

namespace game {

struct CueAim {
    /// Drag vectors of the last 0.1 s of pointer aiming, oldest first, with their ages.
    struct DirectionSample {
        engine::Vec2 drag;
        double age = 0.0;
    };

    bool holding_shot = false;
    bool preparing_shot = false;
    bool precise_mode = false;
    engine::Vec2 origin_point;
    engine::Vec2 mouse_point;
    engine::Vec2 shot;
    std::deque<DirectionSample> shot_direction_queue;
    int aim_reminder_points = 0;
    bool was_aiming_controller = false;
};

}  // namespace game

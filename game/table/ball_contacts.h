#pragma once
// A ball's contacts between its rendered frames. Physics steps record them; the ball's next
// frame hands each out once, so a touching pair raises "HIT" at most once a frame however many
// steps reported the touch, and a cushion contact raises "HIT-WALL" once until it ends.

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <algorithm>
#include <vector>

namespace game {

class Ball;

struct BallContacts {
    /// The balls touched since the last frame, each once, in the order first touched.
    std::vector<engine::Handle<Ball>> ball_collision_map;
    /// A cushion contact is pending, with its normal.
    bool is_collision_wall = false;
    engine::Vec2 collision_wall_normal;
    /// The current cushion contact was handed out; cleared by the first frame without one.
    bool colliding_with_wall = false;
    /// The last ball other than the cue ball that this ball touched.
    engine::Handle<Ball> last_collided_ball;

    void record(engine::Handle<Ball> other) {
        if (std::find(ball_collision_map.begin(), ball_collision_map.end(), other) ==
            ball_collision_map.end())
            ball_collision_map.push_back(other);
    }
};

}  // namespace game

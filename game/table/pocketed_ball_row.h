#pragma once
// The strip beside the table where the balls pocketed this round line up, newest first, so the
// player sees (and can hover) what went down. It keeps the ten most recent; a ball pushed out
// is destroyed at once, leaving every list and registry. The row holds handles only.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

#include <vector>

namespace game {

class Ball;

class PocketedBallRow : public engine::Node {
public:
    static constexpr size_t MAX_RENDERED_BALLS = 10;
    static constexpr float SLOT_STEP = 40.0f;
    /// How far before the newest slot a pocketed ball comes in from.
    static constexpr float ENTER_DISTANCE = 50.0f;

    PocketedBallRow();

    /// Lays the row out from the newest ball's slot, each older ball one `step` further on;
    /// balls enter from just before the newest slot. The table places it for its window.
    void place(engine::Vec2 newest, engine::Vec2 step);
    void add_ball(Ball& new_ball);
    void remove_ball(Ball& ball_to_remove);
    /// Empties the row without freeing the balls (the table reset frees them).
    void clear() { pocketed_balls.clear(); }
    /// The dark track the row's balls stand on: half a step round each of its ten slots.
    engine::Rect2 track_rect() const;

    /// Oldest first.
    std::vector<engine::Handle<Ball>> pocketed_balls;
    engine::Vec2 offset{0.0f, SLOT_STEP};
    float position_timer = 0.0f;
    engine::Vec2 next_ball_position;
    engine::Vec2 enter_position{0.0f, -ENTER_DISTANCE};
    /// The line along the track through the row's balls, ending inside the track's ends; and
    /// the fade line's opacity (toward black), for drawing.
    std::vector<engine::Vec2> line_points;
    float fade_alpha = 0.0f;

private:
    void process(double delta) override;

    void update_slots();
    void prune();
};

}  // namespace game

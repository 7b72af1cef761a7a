/*
 * Turns an oldest-first list of ball handles into slot positions and moves the balls into them.
 * Adding or removing a ball recomputes the slots, and process() writes the real positions each
 * frame, displaced by position_timer, which decays from 1 toward 0. Dead handles are pruned before
 * slots are counted, so they leave no gaps.
 */
#include "game/table/pocketed_ball_row.h"

#include "game/table/ball.h"

#include <algorithm>

namespace game {

using engine::Vec2;

namespace {

/// How far past the end slots the line reaches, in steps: short of the track's end.
constexpr float LINE_REACH = 0.3f;

}  // namespace

PocketedBallRow::PocketedBallRow() : engine::Node("graveyard") {}

void PocketedBallRow::place(Vec2 newest, Vec2 step) {
    offset = step;
    next_ball_position = newest;
    enter_position = newest - step.normalized() * ENTER_DISTANCE;
    update_slots();
}

void PocketedBallRow::add_ball(Ball& new_ball) {
    prune();
    engine::Handle<Ball> h(&new_ball);
    // A ball already in the row keeps its place, but the slide below still restarts.
    if (std::find(pocketed_balls.begin(), pocketed_balls.end(), h) == pocketed_balls.end())
        pocketed_balls.push_back(h);
    if (pocketed_balls.size() > MAX_RENDERED_BALLS) {
        // The handle is copied and its entry erased before the ball is destroyed, so the row no
        // longer lists the ball while its destruction runs.
        engine::Handle<Ball> oldest = pocketed_balls.front();
        pocketed_balls.erase(pocketed_balls.begin());
        // Destroying leaves the driver's lists and the physics registry at once.
        if (Ball* ball = oldest.get()) ball->destroy();
    }
    update_slots();
    position_timer = 1.0f;
}

// Leaves the ball itself alive. The timer is not restarted, so this adds no new slide as the gap
// closes.
void PocketedBallRow::remove_ball(Ball& ball_to_remove) {
    std::erase_if(pocketed_balls,
                  [&](const engine::Handle<Ball>& h) { return h.get() == &ball_to_remove; });
    prune();
    update_slots();
}

void PocketedBallRow::prune() {
    std::erase_if(pocketed_balls, [](const engine::Handle<Ball>& h) { return !h; });
}

void PocketedBallRow::update_slots() {
    const size_t n = pocketed_balls.size();
    for (size_t i = 0; i < n; ++i)
        if (Ball* ball = pocketed_balls[i].get())
            ball->set_pocketed_position(next_ball_position +
                                        offset * static_cast<float>(n - i - 1));
}

engine::Rect2 PocketedBallRow::track_rect() const {
    // Swapping the components turns an axis-aligned step sideways. A step of (0, 40) gives (40,
    // 0), so the track is 40 wide and 400 long, starting 20 before the newest slot on both axes.
    const Vec2 across{offset.y, offset.x};
    return {next_ball_position - offset * 0.5f - across * 0.5f,
            offset * static_cast<float>(MAX_RENDERED_BALLS) + across};
}

void PocketedBallRow::process(double delta) {
    // The balls are used below without a null check, so dead handles must go first.
    prune();
    const size_t n = pocketed_balls.size();
    // The line stops short of the track's rounded ends; a ball still comes in from before it.
    const Vec2 track_start = next_ball_position - offset * LINE_REACH;
    line_points.clear();
    if (n >= MAX_RENDERED_BALLS) {
        line_points = {track_start,
                       pocketed_balls.front()->pocketed_position() + offset * LINE_REACH};
        fade_alpha = std::clamp(static_cast<float>(n) / 10.0f, 0.0f, 1.0f);
    } else {
        if (n >= 2) line_points = {track_start, pocketed_balls.front()->pocketed_position()};
        fade_alpha = 0.0f;
    }

    Vec2 slide_in = (next_ball_position - enter_position).normalized() * 40.0f;
    for (size_t i = 0; i < n; ++i) {
        Ball* ball = pocketed_balls[i].get();
        bool newest = i + 1 == n;
        // At timer 1 an older ball stands one step back, in the slot it held before the new ball
        // came, and the newest stands 40 units before its own. Both glide in as the timer falls.
        Vec2 at = ball->pocketed_position() - (newest ? slide_in : offset) * position_timer;
        ball->set_position(at);
    }
    if (position_timer >= 0.0f)
        position_timer = engine::lerpf(position_timer, 0.0f, engine::ease_factor(0.2f, delta));
}

}  // namespace game

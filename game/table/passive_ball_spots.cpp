/*
 * Lays passive balls out in a centred row and keeps it packed. A ball's place in the list is its
 * spot, so each arrival or departure places the whole row again.
 */
#include "game/table/passive_ball_spots.h"

#include <algorithm>

#include "game/table/ball.h"
#include "game/table/table_layout.h"

namespace game {

namespace {
constexpr float SPOT_GAP = 60.0f;
// A row along the bottom cushion, inside the cloth where every window shows it.
constexpr float RAIL_Y = TableLayout::CLOTH_HALF.y - TableLayout::BALL_RADIUS - 4.0f;
}  // namespace

PassiveBallSpots::PassiveBallSpots() {
    // Centres the row on x = 0: eight spots 60 apart run from -210 to 210.
    const float first = -SPOT_GAP * static_cast<float>(SPOT_COUNT - 1) * 0.5f;
    for (size_t i = 0; i < SPOT_COUNT; ++i)
        spots[i] = {first + SPOT_GAP * static_cast<float>(i), RAIL_Y};
}

void PassiveBallSpots::add_passive_ball(Ball& ball) {
    passive_balls.emplace_back(&ball);
    place_all();
}

void PassiveBallSpots::remove_passive_ball(Ball& ball) {
    std::erase(passive_balls, engine::Handle<Ball>(&ball));
    place_all();
}

int PassiveBallSpots::get_count() const {
    return static_cast<int>(std::count_if(passive_balls.begin(), passive_balls.end(),
                                          [](const engine::Handle<Ball>& h) { return bool(h); }));
}

std::optional<engine::Vec2> PassiveBallSpots::get_pos() const {
    // Counts living balls only, which matches where a newcomer lands once `place_all` has dropped
    // the freed ones.
    size_t count = static_cast<size_t>(get_count());
    if (count >= SPOT_COUNT) return std::nullopt;
    return spots[count];
}

void PassiveBallSpots::place_all() {
    // The sweep must come first, as the loop uses the handles unchecked. Balls past the eighth
    // stay listed but unmoved until a spot opens.
    std::erase_if(passive_balls, [](const engine::Handle<Ball>& h) { return !h; });
    for (size_t i = 0; i < passive_balls.size() && i < SPOT_COUNT; ++i)
        passive_balls[i]->set_position(spots[i]);
}

}  // namespace game

#pragma once
// The eight spots along the table's bottom cushion where passive balls rest, filled in landing
// order: ball i rests on spot i, and a ball that leaves lets the later ones move down one spot.

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

class Ball;

class PassiveBallSpots {
public:
    static constexpr size_t SPOT_COUNT = 8;

    PassiveBallSpots();

    void add_passive_ball(Ball& ball);
    void remove_passive_ball(Ball& ball);
    int get_count() const;
    /// The next free spot while one is free.
    std::optional<engine::Vec2> get_pos() const;
    /// Forgets every resting ball; the balls go with the table.
    void clear() { passive_balls.clear(); }

    std::array<engine::Vec2, SPOT_COUNT> spots{};
    std::vector<engine::Handle<Ball>> passive_balls;

private:
    /// Drops balls freed since, and puts each resting ball on its spot.
    void place_all();
};

}  // namespace game

#pragma once
// What the round-over card shows of the round just settled, handed in by the round driver that
// settled it.

#include <cstdint>

namespace game {

struct RoundOverInfo {
    bool won = false;
    int64_t score = 0;
    int64_t required_score = 0;
    /// The money the round brought beyond its coins.
    int64_t extra_money = 0;
    /// The level of the round just played.
    int level = 0;
    int hp = 0;
    int max_hp = 0;
};

}  // namespace game

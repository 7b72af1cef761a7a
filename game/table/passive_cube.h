#pragma once
// One of the run's cubes for the round: its value counts what its counted abilities wait for,
// from 0 each round, since the holder makes its cubes anew at every set-up.

#include "game/table/passive_display.h"

#include <utility>

namespace game {

class PassiveCube : public PassiveDisplay {
public:
    explicit PassiveCube(BallItemPtr item) : PassiveDisplay("PassiveCube", std::move(item)) {}

    int get_value() const { return count; }
    void increase_value(int amount) { count += amount; }

    int count = 0;
};

}  // namespace game

#pragma once
// One of the player's snacks for the round. Its counter is the snack item's base score, so it
// stays in the item until the holder clears it at the next set-up.

#include "game/table/passive_display.h"

#include <utility>

#include <cstdint>

namespace game {

class PassiveItem : public PassiveDisplay {
public:
    explicit PassiveItem(BallItemPtr item) : PassiveDisplay("PassiveItem", std::move(item)) {}

    int64_t get_count() const { return item()->base_score; }
    void count_up(int64_t amount) { item()->base_score += amount; }
    void reset_count() { item()->base_score = 0; }
};

}  // namespace game

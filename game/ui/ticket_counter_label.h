#pragma once
// A count of snack or cocktail tickets (the build board, the continue screen, the daily
// screens). It hides when the difficulty has no bar for its kind of ticket.

#include "engine/core/node.h"
#include "game/data/difficulty_resource.h"

#include <string>

namespace game {

class TicketCounterLabel : public engine::Node {
public:
    /// Counts snack tickets when true, cocktail tickets when false.
    explicit TicketCounterLabel(bool is_snacks);

    /// Stores the count; shows it only when `reveal` (a count waiting for its fly-in does not).
    void set_count(int value, bool reveal = false);
    /// Hidden when the difficulty (the chosen one without an argument) has no bar for it.
    void update_visibility(const DifficultyResource* difficulty = nullptr);

    bool is_snacks;
    int count = 0;
    std::string shown_text = "0";
    bool visible = true;
};

}  // namespace game

/*
 * Holds a ticket count apart from the text shown for it, and works out whether the difficulty
 * calls for the counter.
 */
#include "game/ui/ticket_counter_label.h"

#include "game/rules/round_rules.h"
#include "game/services/global.h"

namespace game {

TicketCounterLabel::TicketCounterLabel(bool snacks)
    : engine::Node("TicketCounterLabel"), is_snacks(snacks) {}

void TicketCounterLabel::set_count(int value, bool reveal) {
    count = value;
    // Without reveal the old text stays until a later call reveals a count.
    if (reveal) shown_text = std::to_string(value);
}

void TicketCounterLabel::update_visibility(const DifficultyResource* difficulty) {
    if (!difficulty) difficulty = Global::get().chosen_difficulty.get();
    visible = is_snacks ? rules::is_tapas_available_for_diff(difficulty)
                        : rules::is_cocktail_available_for_diff(difficulty);
}

}  // namespace game

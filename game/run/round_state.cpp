/*
 * Resets per-round flags and counts in place; fields such as in_shop, round_end_done,
 * round_game_over and extra_money_earned keep their values across the call.
 */
#include "game/run/round_state.h"

namespace game {

void RoundState::start_round() {
    lost_before_round_end = false;
    balls_spawned = false;
    round_end_event_triggered = false;
    round_ended = false;
    events_blocked = false;
    show_end_round = false;
    round_end_stuff_happened = false;
    game_is_broken = false;
    game_ended = false;
    game_broken_clear_done = false;
    round_completed = false;
    candles_pocketed = 0;
    balls_pocketed = 0;
    ritual_strength = 0;
}

}  // namespace game

#include "game/run/round_state.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RoundState, ANewRoundClearsTheLastRoundButKeepsItsResultAndTheCountdown) {
    RoundState round;
    for (bool* flag : {&round.balls_spawned, &round.round_ended, &round.round_end_event_triggered,
                       &round.round_end_stuff_happened, &round.round_completed,
                       &round.game_is_broken, &round.game_broken_clear_done, &round.game_ended,
                       &round.events_blocked, &round.show_end_round, &round.lost_before_round_end,
                       &round.round_won, &round.in_shop, &round.round_game_over, &round.is_chaos})
        *flag = true;
    round.balls_pocketed = 4;
    round.candles_pocketed = 2;
    round.ritual_strength = 3;
    round.endtimer = -0.2;
    round.money_last_round = 12;

    round.start_round();
    for (bool flag : {round.balls_spawned, round.round_ended, round.round_end_event_triggered,
                      round.round_end_stuff_happened, round.round_completed, round.game_is_broken,
                      round.game_broken_clear_done, round.game_ended, round.events_blocked,
                      round.show_end_round, round.lost_before_round_end})
        EXPECT_FALSE(flag);
    EXPECT_EQ(round.balls_pocketed + round.candles_pocketed + round.ritual_strength, 0);
    // The shop is left by a step of its own; the last result and the chaos mode outlive a round.
    EXPECT_TRUE(round.round_won);
    EXPECT_TRUE(round.in_shop);
    EXPECT_TRUE(round.round_game_over);
    EXPECT_TRUE(round.is_chaos);
    EXPECT_DOUBLE_EQ(round.endtimer, -0.2);  // a round that ends by itself at once stays so
    EXPECT_EQ(round.money_last_round, 12);
}

}  // namespace
}  // namespace game

#pragma once
// Where the round stands: its flags, the round-end countdown, what it has counted so far and the
// ball under the pointer. The round driver, its settlement and its scoring all read one copy,
// owned by the game. A new round clears what belongs to the last one; the last result, the
// countdown and the chaos timer carry over.

#include "engine/core/object.h"
#include "game/data/ball_item.h"

#include <cstdint>

namespace game {

class Ball;

struct RoundState {
    /// Clears the last round's flags and counts before the next one is set up.
    void start_round();

    // --- flags -------------------------------------------------------------------------------
    /// The build has been racked; the round-end check and chaos run only after it.
    bool balls_spawned = false;
    /// The shop is on screen: no scoring, shooting or table selection.
    bool in_shop = false;
    /// No shot and no score unless forced.
    bool round_ended = false;
    /// "ROUND-END" was raised this round, or skipped by the end-round button.
    bool round_end_event_triggered = false;
    /// Settlement has started.
    bool round_end_stuff_happened = false;
    /// Settlement has finished and the driver must act on its result.
    bool round_end_done = false;
    /// The last settled round was won; outlives the round.
    bool round_won = false;
    /// This round's requirement was met, so the level advances.
    bool round_completed = false;
    /// The last heart was lost in settlement.
    bool round_game_over = false;
    /// The score passed plus or minus the cap.
    bool game_is_broken = false;
    /// The cap's payout and shot depletion have run.
    bool game_broken_clear_done = false;
    /// The run was won or lost: the per-frame driver does nothing.
    bool game_ended = false;
    /// The end-round button ended the round: every event outside the shop is dropped.
    bool events_blocked = false;
    /// The end-round button is offered.
    bool show_end_round = false;
    /// The score was short of the requirement when "ROUND-END" was raised.
    bool lost_before_round_end = false;

    // --- the round's course ------------------------------------------------------------------
    /// Seconds until the round ends once nothing holds it; not reset by a new round.
    double endtimer = 0.5;
    bool balls_moving = false;
    double balls_moving_time = 0.0;
    bool is_chaos = false;
    double chaos_t = 0.0;

    // --- counts ------------------------------------------------------------------------------
    int balls_pocketed = 0;
    /// Balls pocketed since the last shot.
    int ach_data_pocketed_balls_single_shot_count = 0;
    int candles_pocketed = 0;
    int ritual_strength = 0;
    /// The score when settlement began.
    int64_t score_this_round = 0;
    /// The player's money when the build was racked.
    int64_t money_last_round = 0;
    /// Money gained this round, counted when settlement ends.
    int64_t extra_money_earned = 0;

    // --- hover selection ---------------------------------------------------------------------
    engine::Handle<Ball> selected_ball;
    BallItemPtr selected_ball_item;
};

}  // namespace game

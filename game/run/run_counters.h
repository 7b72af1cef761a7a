#pragma once
// The run's counters: those the saved run keeps (the level, rounds played, win streak, clock,
// id, the cube rerolls that seed the cube draw and the counts of the seeded rolls), those that live
// only as long as the game scene (money earned, the items seen and picked), and the numbers the
// chosen deck, difficulty and cue give the run.

#include "game/data/ball_item.h"
#include "game/data/run_state.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class RunCounters {
public:
    /// Item ids with a count, in the order they were first counted.
    using IdCounts = std::vector<std::pair<std::string, int>>;

    /// Takes the saved counters up; an empty saved id gets a new one.
    void take_from(const RunState& state);
    void write_into(RunState& state) const;
    /// A new run: a new id, no daily play.
    void start_new();

    void track_ball_seen(const BallItem& item) { track_ids(ball_seen_counts, item); }
    void track_ball_picked(const BallItem& item) { track_ids(ball_picked_counts, item); }
    /// "ID:COUNT" entries joined by ",".
    static std::string joined(const IdCounts& counts);

    // --- what the run's choice gives -----------------------------------------------------------
    bool is_daily() const;
    /// The rounds the chosen difficulty plays to win.
    int get_target_round() const;
    bool is_last_round() const { return level_number == get_target_round() - 1; }
    int get_max_hp() const;
    /// The difficulty's shots modifier plus the cue's.
    int get_shots_modifier() const;

    // --- saved with the run --------------------------------------------------------------------
    /// The current round's level, from 0; advances only after a won round.
    int level_number = 0;
    int rounds_played = 0;
    int winstreak = 0;
    /// The run clock, in seconds.
    double game_time = 0.0;
    std::string run_id = "???";
    int daily_play_type = 0;
    int cursed_balls_rerolls = 0;
    int ach_data_planted_flowers_count = 0;
    int ach_data_scrap_upgraded_count = 0;
    /// Seed offsets of the run's seeded rolls: each roll reseeds from the run seed plus its count.
    int total_gacha_rolls = 0;
    int total_astrolabe_rolls = 0;
    int total_scrap_rolls = 0;

    // --- for as long as the scene --------------------------------------------------------------
    int64_t money_earned = 0;
    IdCounts ball_seen_counts;
    IdCounts ball_picked_counts;
    /// The cue's shots modifier, set when the scene starts.
    int extra_shots_modifier = 0;

private:
    static void track_ids(IdCounts& counts, const BallItem& item);
};

}  // namespace game

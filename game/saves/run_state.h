#pragma once
// The record of a run in progress: what the driver, the player's state and the shop need to take
// a run up again where it was left.

#include "game/run/ball_item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct RunState {
    static constexpr int MAX_LEVEL = 9999;
    static constexpr int MAX_TICKETS = 999;
    static constexpr size_t MAX_BUILD_ENTRIES = 16;
    static constexpr size_t MAX_PASSIVE_ENTRIES = 4;
    static constexpr size_t MAX_CUBES = 64;

    /// Brings every number and list into range before a run is taken up from it: counts below
    /// zero, a level past the last, hearts outside 1..`max_hp`, money below zero, items without a
    /// definition, lists longer than their slots. Each change is logged; returns how many.
    int sanitize(int max_hp);

    // The driver's counters.
    int rounds_played = 0;
    int level_number = 0;
    int winstreak = 0;
    double game_time = 0.0;
    int ach_data_planted_flowers_count = 0;
    int ach_data_upgraded_scrap_count = 0;
    int cursed_balls_rerolls = 0;
    int64_t seed = 0;
    std::string daily_date;
    std::string cue_id;
    std::string run_id;
    int daily_play_type = 0;

    // The player's state.
    std::vector<BallItemPtr> current_build;
    std::vector<BallItemPtr> current_passives;
    std::vector<BallItemPtr> current_cubes;
    int64_t money = 0;
    int hp = 3;
    int cocktail_tickets = 0;
    int snack_tickets = 0;
    bool is_run_seeded = false;
    bool is_run_creative = false;
    std::string seed_text;
};

using RunStatePtr = std::shared_ptr<RunState>;

}  // namespace game

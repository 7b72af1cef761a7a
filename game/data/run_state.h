#pragma once
// The record of a run in progress: what the driver, the player's state and the shop need to take
// a run up again where it was left. The same record is the saved run, a daily's snapshot and the
// body of a run share code.

#include "game/data/ball_item.h"
#include "game/data/save_reader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct RunState {
    static constexpr const char* KIND = "run";
    static constexpr int FORMAT_VERSION = 1;
    /// Run, item list, item: three levels, with room for one more.
    static constexpr int MAX_DEPTH = 4;
    static constexpr int MAX_LEVEL = 9999;
    static constexpr int MAX_TICKETS = 999;
    static constexpr int MAX_COUNT = 1'000'000;
    static constexpr size_t MAX_BUILD_ENTRIES = 15;
    /// Seeded and creative runs are made with one build entry more than the build has slots;
    /// the file keeps that entry, the rack never shows it.
    static constexpr size_t MAX_KEPT_BUILD_ENTRIES = MAX_BUILD_ENTRIES + 1;
    static constexpr size_t MAX_PASSIVE_ENTRIES = 4;
    static constexpr size_t COCKTAIL_BAR_ENTRIES = 3;
    static constexpr size_t MAX_CUBES = 64;
    static constexpr size_t MAX_SHOP_ENTRIES = 16;
    static constexpr size_t MAX_SETS = 64;

    /// Finds the definition of a ball, cube or snack id; null for an id the content lacks.
    using ItemLookup = std::function<BallResourcePtr(const std::string& id)>;

    /// Brings every number and list into range before a run is taken up from it: counts below
    /// zero, a level past the last, hearts outside 1..`max_hp`, money below zero, items without a
    /// definition, lists longer than their slots. Each change is logged; returns how many.
    int sanitize(int max_hp);

    bool is_daily() const { return chosen_deck_id == "DAILY"; }
    /// A copy sharing no item with this one, so later play cannot change a saved run.
    std::shared_ptr<RunState> deep_copy() const;

    nlohmann::json to_json() const;
    /// The run in `reader`'s JSON; an item whose id `lookup` does not know is a fault (its slot
    /// stays empty).
    static RunState from_json(SaveReader& reader, const ItemLookup& lookup);
    /// The text form of the file, and back: nothing when the text is not a readable run (in
    /// REFUSE mode: when anything in it is wrong).
    std::string encode() const;
    static std::optional<RunState> decode(std::string_view text, const ItemLookup& lookup,
                                          SaveReader::Mode mode, std::string_view what);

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
    std::string chosen_deck_id;
    std::string chosen_difficulty_id;
    int64_t daily_score = 0;
    bool leaderboard_submitted = false;
    bool is_replay = false;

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

    // The shop's state.
    std::vector<std::string> chosen_sets;
    std::vector<std::string> seasonal_sets;
    int cocktail_charges_spent = 0;
    int times_rerolled = 0;
    int times_rerolled_total = 0;
    int snack_tickets_used = 0;
    int total_gacha_rolls = 0;
    int total_astrolabe_rolls = 0;
    int total_scrap_rolls = 0;
    std::vector<BallItemPtr> shop_balls;
    std::vector<BallItemPtr> shop_passives;
    /// Left, centre (the mix) and right; empty slots are null.
    std::vector<BallItemPtr> cocktail_bar_items;

    /// Fields this version does not know, written back as they came.
    nlohmann::json unknown = nlohmann::json::object();
};

using RunStatePtr = std::shared_ptr<RunState>;

}  // namespace game

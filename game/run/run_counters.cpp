/*
 * Moves the run's counters between this object and the saved RunState, tallies item ids, and
 * derives the run's limits from the deck and difficulty chosen in Global. take_from and write_into
 * mirror each other, so a saved counter has to be handled in both or it is lost on a save and
 * reload. The limits are read from Global at each call and fall back to fixed values when no
 * difficulty is chosen.
 */
#include "game/run/run_counters.h"

#include <algorithm>

#include "game/rules/round_rules.h"
#include "game/services/global.h"
#include "game/utils/math_utils.h"

namespace game {

void RunCounters::take_from(const RunState& state) {
    rounds_played = state.rounds_played;
    level_number = state.level_number;
    winstreak = state.winstreak;
    game_time = state.game_time;
    ach_data_planted_flowers_count = state.ach_data_planted_flowers_count;
    ach_data_scrap_upgraded_count = state.ach_data_upgraded_scrap_count;
    cursed_balls_rerolls = state.cursed_balls_rerolls;
    run_id = state.run_id.empty() ? MathUtils::generate_uuid() : state.run_id;
    daily_play_type = state.daily_play_type;
    // A negative saved roll count is raised to 0, so the seed offsets never start below the run
    // seed.
    total_gacha_rolls = std::max(0, state.total_gacha_rolls);
    total_astrolabe_rolls = std::max(0, state.total_astrolabe_rolls);
    total_scrap_rolls = std::max(0, state.total_scrap_rolls);
}

void RunCounters::write_into(RunState& state) const {
    state.rounds_played = rounds_played;
    state.level_number = level_number;
    state.winstreak = winstreak;
    state.game_time = game_time;
    state.ach_data_planted_flowers_count = ach_data_planted_flowers_count;
    state.ach_data_upgraded_scrap_count = ach_data_scrap_upgraded_count;
    state.cursed_balls_rerolls = cursed_balls_rerolls;
    state.run_id = run_id;
    state.daily_play_type = daily_play_type;
    state.total_gacha_rolls = total_gacha_rolls;
    state.total_astrolabe_rolls = total_astrolabe_rolls;
    state.total_scrap_rolls = total_scrap_rolls;
}

// Touches just these two fields; the level, clock and roll counts keep whatever they held.
void RunCounters::start_new() {
    run_id = MathUtils::generate_uuid();
    daily_play_type = 0;
}

// Counts of A twice and B once give "A:2,B:1"; no counts give an empty string. Ids are not
// escaped, so one holding a comma or colon would blur the entries.
std::string RunCounters::joined(const IdCounts& counts) {
    std::string text;
    for (const auto& [id, count] : counts)
        text += (text.empty() ? "" : ",") + id + ":" + std::to_string(count);
    return text;
}

// A linear search keeps the entries in first-counted order, which a map would not. An id listed
// twice by one item counts twice.
void RunCounters::track_ids(IdCounts& counts, const BallItem& item) {
    for (const std::string& id : item.get_id_list()) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&id](const auto& entry) { return entry.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
}

bool RunCounters::is_daily() const {
    const Global& global = Global::get();
    return global.chosen_deck && global.chosen_deck->id == "DAILY";
}

// Without a difficulty the target is 10, which makes level 9 the last round.
int RunCounters::get_target_round() const {
    const Global& global = Global::get();
    return global.chosen_difficulty ? rules::get_target_round_from_diff(*global.chosen_difficulty)
                                    : 10;
}

int RunCounters::get_max_hp() const {
    const Global& global = Global::get();
    return global.chosen_difficulty ? global.chosen_difficulty->maxHp : 3;
}

int RunCounters::get_shots_modifier() const {
    const Global& global = Global::get();
    int difficulty = global.chosen_difficulty ? global.chosen_difficulty->shotsModifier : 0;
    return difficulty + extra_shots_modifier;
}

}  // namespace game

/*
 * Repairs a loaded run in place so that play can resume from values within bounds. sanitize sends
 * numbers through clamp_field and item lists through clean_items, and adds up the repairs they
 * report. The order matters where one field bounds another.
 */
#include "game/saves/run_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace game {

namespace {

template <class T>
int clamp_field(T& value, T low, T high, const char* name) {
    T clamped = std::clamp(value, low, high);
    if (clamped == value) return 0;
    engine::Log::warn("Saved run: %s %s is out of range; using %s", name, value, clamped);
    value = clamped;
    return 1;
}

int clean_items(std::vector<BallItemPtr>& items, size_t max_entries, bool keep_empty,
                const char* name) {
    int fixes = 0;
    for (BallItemPtr& item : items) {
        // A dropped item becomes null, so the level test below passes over it and it counts as one
        // repair.
        if (item && !item->data) {
            engine::Log::warn("Saved run: a %s item has no definition; dropped", name);
            item.reset();
            ++fixes;
        }
        if (item && item->level < 1) {
            engine::Log::warn("Saved run: a %s item has level %d; using 1", name, item->level);
            item->level = 1;
            ++fixes;
        }
    }
    // Empty entries go before the length test: 66 cubes with 3 empty leave 63, and none are cut.
    // With keep_empty they stay and hold the positions of the others.
    if (!keep_empty) std::erase(items, nullptr);
    if (items.size() > max_entries) {
        engine::Log::warn("Saved run: %d %s entries, only %d kept", static_cast<int>(items.size()),
                          name, static_cast<int>(max_entries));
        items.resize(max_entries);
        ++fixes;
    }
    return fixes;
}

}  // namespace

int RunState::sanitize(int max_hp) {
    int fixes = 0;
    fixes += clamp_field(rounds_played, 0, MAX_LEVEL * 10, "rounds_played");
    fixes += clamp_field(level_number, 0, MAX_LEVEL, "level_number");
    // rounds_played is already in range here, so the bounds cannot cross; 5 rounds and a streak of
    // 8 give 5.
    fixes += clamp_field(winstreak, 0, rounds_played, "winstreak");
    // Must come before the clamp: NaN compares false with both bounds and would pass through
    // std::clamp unchanged.
    if (!std::isfinite(game_time)) {
        engine::Log::warn("Saved run: game_time is not a number; using 0");
        game_time = 0.0;
        ++fixes;
    }
    fixes += clamp_field(game_time, 0.0, 1e9, "game_time");
    fixes +=
        clamp_field(ach_data_planted_flowers_count, 0, 1'000'000, "ach_data_planted_flowers_count");
    fixes +=
        clamp_field(ach_data_upgraded_scrap_count, 0, 1'000'000, "ach_data_upgraded_scrap_count");
    fixes += clamp_field(cursed_balls_rerolls, 0, 1'000'000, "cursed_balls_rerolls");
    fixes += clamp_field(daily_play_type, 0, 100, "daily_play_type");
    fixes += clamp_field(money, int64_t{0}, BallItem::SCORE_CAP, "money");
    // A max_hp below 1 would put the upper bound under the lower one, which std::clamp does not
    // allow.
    fixes += clamp_field(hp, 1, std::max(1, max_hp), "hp");
    fixes += clamp_field(cocktail_tickets, 0, MAX_TICKETS, "cocktail_tickets");
    fixes += clamp_field(snack_tickets, 0, MAX_TICKETS, "snack_tickets");
    fixes += clean_items(current_build, MAX_BUILD_ENTRIES, true, "build");
    fixes += clean_items(current_passives, MAX_PASSIVE_ENTRIES, true, "snack");
    fixes += clean_items(current_cubes, MAX_CUBES, false, "cube");
    return fixes;
}

}  // namespace game

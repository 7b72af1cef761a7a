/*
 * Turns the UTC clock into a date key, and a date into a seed and a ready run, while the daily
 * book kept by the save manager records what was played. Every answer about today or the window
 * rests on the date stored by the last refresh, not on the clock at the moment of asking. A daily
 * passes through choose_daily, which leaves the run and its mode in Global, and ends in
 * mark_daily_played, which empties the in-progress slot and books a first play. Keys are compared
 * as exact text in the book, and are parsed only where a date must be computed.
 */
#include "game/services/daily_manager.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/rules/daily_rules.h"
#include "game/rules/season_rules.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/utils/math_utils.h"

namespace game {

namespace {

constexpr int64_t DAY_SECONDS = 86400;

int64_t midnight_of(const engine::DateTime& date) {
    return engine::unix_time_from_date_time(
        {.year = date.year, .month = date.month, .day = date.day});
}

// A key is outside input once it comes back from the daily file: it must be exactly three
// whole numbers, each read in full, before anything computes with it.
std::optional<std::array<int, 3>> split_key(const std::string& key) {
    std::array<int, 3> parts{};
    const char* at = key.data();
    const char* end = key.data() + key.size();
    for (size_t i = 0; i < parts.size(); ++i) {
        // from_chars skips no spaces and stops at the first character that is no digit, so
        // "2024-05-1x" reads 1 as its day and is refused below because the x is left over. A
        // number too large for an int comes back as an error. Zero padding is not demanded here.
        auto [next, error] = std::from_chars(at, end, parts[i]);
        if (error != std::errc() || next == at) return std::nullopt;
        at = next;
        if (i + 1 < parts.size()) {
            if (at == end || *at != '-') return std::nullopt;
            ++at;
        }
    }
    if (at != end) return std::nullopt;
    // Far outside any calendar a player meets; keeps the day arithmetic well inside 64 bits.
    if (parts[0] < 1 || parts[0] > 9999 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 ||
        parts[2] > 31)
        return std::nullopt;
    return parts;
}

}  // namespace

const char* play_type_name(PlayType type) {
    switch (type) {
        case PlayType::UNINTERRUPTED:
            return "UNINTERRUPTED";
        case PlayType::CONTINUED:
            return "CONTINUED";
        case PlayType::LEGACY:
            break;
    }
    return "LEGACY";
}

DailyManager::DailyManager() {
    refresh_current_date();
}

void DailyManager::start() {
    refresh_current_date();
}

// The date has to be stored before the window check, which measures from it. The constructor
// already runs this, and start runs it again so that a daily loaded since then is checked too.
void DailyManager::refresh_current_date() {
    current_date = engine::Clock::get().utc_date_time();
    current_date_key = date_to_key(current_date);
    engine::Log::info("Refreshing date to %s", current_date_key);
    SaveManager& saves = SaveManager::get();
    // A reference, so the reset below empties the book's own slot; the save after it makes the
    // removal last.
    RunStatePtr& open = saves.daily_state.in_progress_daily;
    if (open && !is_date_key_in_window(open->daily_date)) {
        engine::Log::info("Discarding expired daily for %s", open->daily_date);
        open.reset();
        saves.save_daily_state();
    }
}

// The padding gives each date one spelling, 2024, 3, 5 becoming "2024-03-05", which the exact text
// lookups in the book rely on.
std::string DailyManager::format_date_key(int year, int month, int day) {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string DailyManager::date_to_key(const engine::DateTime& date) {
    return format_date_key(date.year, date.month, date.day);
}

engine::DateTime DailyManager::get_date_dict(int year, int month, int day) {
    return engine::date_time_from_unix(
        engine::unix_time_from_date_time({.year = year, .month = month, .day = day}));
}

std::optional<engine::DateTime> DailyManager::get_date_from_key(const std::string& key) {
    auto parts = split_key(key);
    if (!parts) return std::nullopt;
    return get_date_dict((*parts)[0], (*parts)[1], (*parts)[2]);
}

engine::DateTime DailyManager::get_date_dict_for_day(int day) const {
    return get_date_dict(current_date.year, current_date.month, day);
}

int64_t DailyManager::get_seed_from_date(const engine::DateTime& date) {
    // The date is packed into one number, 5 March 2024 giving 20240305, then mixed so that
    // neighbouring days land far apart. The mask keeps 32 bits after each round, so the next
    // product stays within 64 bits. The final remainder is 0 to 89999999, which the added 10000000
    // lifts to eight digits. Changing any constant changes the daily of every date.
    uint64_t n = static_cast<uint64_t>(date.year) * 10000 +
                 static_cast<uint64_t>(date.month) * 100 + static_cast<uint64_t>(date.day);
    for (int i = 0; i < 2; ++i) n = (((n >> 16) ^ n) * 73244475) & 4294967295u;
    n = (n >> 16) ^ n;
    return static_cast<int64_t>(10000000 + n % 90000000);
}

bool DailyManager::is_date_today(const engine::DateTime& date) const {
    return date.year == current_date.year && date.month == current_date.month &&
           date.day == current_date.day;
}

bool DailyManager::is_date_this_month(const engine::DateTime& date) const {
    return date.year == current_date.year && date.month == current_date.month;
}

bool DailyManager::is_date_key_in_window(const std::string& key) const {
    auto parts = split_key(key);
    if (!parts) return false;
    // Both sides are taken at midnight because the division truncates toward zero: at 18:00,
    // tomorrow's midnight is 21600 seconds ahead, which would count as 0 days and pass. With today
    // at 10 March, the 3rd gives 7 and is in, the 2nd gives 8 and is out, and the 11th gives -1
    // and is out.
    int64_t then = midnight_of({.year = (*parts)[0], .month = (*parts)[1], .day = (*parts)[2]});
    int64_t days = (midnight_of(current_date) - then) / DAY_SECONDS;
    return days >= 0 && days <= REPLAY_PERIOD;
}

bool DailyManager::has_played_daily_today() const {
    return has_daily_save_for_date(current_date_key);
}

bool DailyManager::has_daily_save_for_date(const std::string& key) const {
    return get_daily_state_for_date(key) != nullptr;
}

// Null when the date has no booked play. The pointer is shared with the book, so a change made
// through it changes the booked entry.
RunStatePtr DailyManager::get_daily_state_for_date(const std::string& key) const {
    const auto& played = SaveManager::get().daily_state.played_dailies;
    auto found = played.find(key);
    return found != played.end() ? found->second : nullptr;
}

RunStatePtr DailyManager::get_in_progress_daily() const {
    return SaveManager::get().daily_state.in_progress_daily;
}

bool DailyManager::has_in_progress_for_date(const std::string& key) const {
    RunStatePtr open = get_in_progress_daily();
    return open && open->daily_date == key;
}

PlayType DailyManager::get_daily_play_type(const std::string& key) const {
    // The booked play is asked first, so a replay in progress does not alter the type its date
    // already has.
    if (RunStatePtr played = get_daily_state_for_date(key)) {
        int type = played->daily_play_type;
        // An unknown number from a damaged file counts as the oldest kind of record.
        return type >= 0 && type <= 2 ? static_cast<PlayType>(type) : PlayType::LEGACY;
    }
    return has_in_progress_for_date(key) ? PlayType::CONTINUED : PlayType::UNINTERRUPTED;
}

// Fills a new run from the date and puts it in Global only; the book's in-progress slot is not
// touched here. Seed, level, money, tickets and sets all follow from the date.
void DailyManager::set_daily_run_state(const engine::DateTime& date, bool is_replay) {
    Global& global = Global::get();
    BallDatabase& database = BallDatabase::get();
    std::string key = date_to_key(date);
    int64_t seed = get_seed_from_date(date);
    global.current_daily_date = key;
    global.run_mode = is_replay ? RunMode::DAILY_REPLAY : RunMode::DAILY;

    auto state = std::make_shared<RunState>();
    state->seed = seed;
    state->seed_text = std::to_string(seed);
    engine::Log::info("Setting daily seed to %s", state->seed_text);
    state->daily_date = key;
    state->is_replay = is_replay;
    state->daily_play_type = static_cast<int>(PlayType::UNINTERRUPTED);
    state->hp = 3;
    state->times_rerolled = 0;
    state->chosen_deck_id = "DAILY";
    state->chosen_difficulty_id = rules::get_daily_diff_id();
    state->cue_id = CueResource::BASIC_CUE;
    int level = rules::get_daily_level(date);
    state->level_number = level;
    state->rounds_played = level;
    state->money = rules::get_daily_money(level);
    state->snack_tickets = rules::get_daily_snacks(level);
    state->cocktail_tickets = rules::get_daily_cocktails(level);
    state->run_id = MathUtils::generate_uuid();

    // Sized with empty slots first, because the loop below writes by index. If fewer than three
    // balls come back, the remaining slots stay null.
    state->current_build.assign(RunState::MAX_KEPT_BUILD_ENTRIES, nullptr);
    std::vector<BallResourcePtr> balls = global.build_from_seed(seed);
    for (size_t i = 0; i < balls.size() && i < 3; ++i) {
        auto item = std::make_shared<BallItem>();
        item->base_score = balls[i]->base_score;
        item->set_data(balls[i]);
        state->current_build[i] = std::move(item);
    }
    state->current_passives.assign(RunState::MAX_PASSIVE_ENTRIES, nullptr);
    for (const std::string& set : database.get_random_sets_from_seed(seed))
        if (!set.empty()) state->chosen_sets.push_back(set);
    state->seasonal_sets = rules::get_seasonal_sets_for_date(date);

    global.chosen_run_state = state;
    engine::Log::info("Set daily run state to day %s, date inside state = %s", key,
                      state->daily_date);
}

bool DailyManager::choose_daily(const std::string& key) {
    // Checked before anything is changed, so a refused key leaves the chosen run and the daily in
    // progress as they were.
    std::optional<engine::DateTime> date = get_date_from_key(key);
    if (!date) {
        engine::Log::warn("Cannot start the daily of [%s]: not a date", key);
        return false;
    }
    Global& global = Global::get();
    SaveManager& saves = SaveManager::get();
    global.current_daily_date = key;
    RunStatePtr open = get_in_progress_daily();
    if (open && open->daily_date == key) {
        // Set and saved before play resumes, so the run counts as continued however it ends.
        // Global then shares this same object with the book's slot, and a resumed replay stays a
        // replay.
        open->daily_play_type = static_cast<int>(PlayType::CONTINUED);
        saves.save_daily_state();
        global.chosen_run_state = open;
        global.run_mode = open->is_replay ? RunMode::DAILY_REPLAY : RunMode::DAILY;
    } else {
        saves.daily_state.in_progress_daily.reset();
        saves.save_daily_state();
        // A date that already has a booked play starts as a replay, which mark_daily_played will
        // later not book.
        set_daily_run_state(*date, has_daily_save_for_date(key));
    }
    // Both branches above have left a run in Global, so the pointer is not null here.
    const RunState& state = *global.chosen_run_state;
    const BallDatabase& database = BallDatabase::get();
    global.chosen_deck = database.get_deck_by_id(state.chosen_deck_id);
    global.chosen_difficulty = database.get_difficulty_by_id(state.chosen_difficulty_id);
    global.chosen_cue = database.get_cue_by_id(CueResource::BASIC_CUE);
    // These flags outlive a run, so values left by an earlier seeded or creative run are cleared.
    global.set_seeded(false);
    global.set_creative(false);
    return true;
}

// The in-progress slot is released before `state` is read, so the caller must keep `state` alive
// by other means than that slot.
void DailyManager::mark_daily_played(int64_t score, const RunState& state) {
    SaveManager& saves = SaveManager::get();
    const std::string& key = state.daily_date;
    saves.daily_state.in_progress_daily.reset();
    saves.save_daily_state();
    if (state.is_replay) {
        engine::Log::info("Finished replay for %s (no leaderboard, no played_dailies update)", key);
        return;
    }
    // A deep copy, so that later changes to the live run do not reach the booked entry. The false
    // flag is what marks the entry as pending for the leaderboard.
    RunStatePtr booked = state.deep_copy();
    booked->daily_score = score;
    booked->leaderboard_submitted = false;
    saves.daily_state.played_dailies[key] = std::move(booked);
    // A finished daily is a score that cannot be played again for the board: it goes to the
    // disk now rather than at the next flush, which a crash would never reach.
    saves.flush_daily_state();
    engine::Log::info("Marked daily as played for %s", key);
}

}  // namespace game

#pragma once
// The daily challenge's book-keeping: today's UTC date (read through the one replaceable clock,
// so tests play any date), date keys and the seed of a date, the run a daily starts from, and
// what the daily book says of each date. The book itself is the save service's; this service
// reads it and tells it when it changed.

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "game/data/run_state.h"
#include "game/services/service.h"

namespace game {

/// How a daily was played, as its saved state carries it (stored as its number).
enum class PlayType { LEGACY = 0, UNINTERRUPTED = 1, CONTINUED = 2 };
/// "LEGACY", "UNINTERRUPTED" or "CONTINUED"; an unknown number reads as "LEGACY".
const char* play_type_name(PlayType type);

class DailyManager : public Service<DailyManager> {
public:
    /// Days before today in which a date may still be played or replayed.
    static constexpr int REPLAY_PERIOD = 7;

    DailyManager();
    /// Once the daily book is loaded: drops a daily in progress that has left the window.
    void start();

    engine::DateTime current_date;
    std::string current_date_key;

    /// Rereads the UTC clock; a daily in progress whose date left the window is discarded.
    void refresh_current_date();

    static std::string format_date_key(int year, int month, int day);
    static std::string date_to_key(const engine::DateTime& date);
    /// That day at midnight UTC, its weekday filled in; a day past the month rolls over.
    static engine::DateTime get_date_dict(int year, int month, int day);
    /// The date of a key; nothing for a key that is not three whole numbers.
    static std::optional<engine::DateTime> get_date_from_key(const std::string& key);
    engine::DateTime get_date_dict_for_day(int day) const;
    /// 10000000 to 99999999, from the year, month and day alone.
    static int64_t get_seed_from_date(const engine::DateTime& date);

    bool is_date_today(const engine::DateTime& date) const;
    bool is_date_this_month(const engine::DateTime& date) const;
    /// Today or up to REPLAY_PERIOD days before it; a damaged key is outside.
    bool is_date_key_in_window(const std::string& key) const;

    bool has_played_daily_today() const;
    bool has_daily_save_for_date(const std::string& key) const;
    RunStatePtr get_daily_state_for_date(const std::string& key) const;
    RunStatePtr get_in_progress_daily() const;
    bool has_in_progress_for_date(const std::string& key) const;
    /// The board a date's play belongs to: the played entry's type, else CONTINUED while it is
    /// in progress, else UNINTERRUPTED.
    PlayType get_daily_play_type(const std::string& key) const;

    /// A fresh daily of that date becomes the run the game starts from.
    void set_daily_run_state(const engine::DateTime& date, bool is_replay = false);
    /// Chooses the run that starts the daily of `key`, as the calendar's play button does: the
    /// date's daily in progress goes on (now CONTINUED), a played date is replayed, any other
    /// starts afresh, and any other daily in progress is dropped. The run mode, the deck, the
    /// difficulty and the cue follow. False, choosing nothing, for a damaged key.
    bool choose_daily(const std::string& key);
    /// The daily being played ended with `score`; `state` is the live run's snapshot. A first
    /// play is booked (replacing any earlier entry of its date); a replay only ends.
    void mark_daily_played(int64_t score, const RunState& state);
};

}  // namespace game

#pragma once
// The daily's side of the online leaderboard: submitting a finished daily (only the first,
// non-replay play of a date, finished on that same UTC date), submitting again what is still
// pending, and fetching a date's board with one entry per player. It talks to the backend
// through a DailyBackend; the offline one answers until the online services provide theirs.
//
// A pending entry is a played daily whose `leaderboard_submitted` is still false: it lives in
// the daily book, so it outlasts the program, and is tried again every RESUBMIT_INTERVAL
// seconds of unpaused play, when a session is identified and when the backend comes online,
// while its date is today. One date is never sent twice at once: a second submission of a date
// waits for the first to answer, then sees the flag it left.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/services/backend_records.h"
#include "game/services/daily_backend.h"
#include "game/services/daily_manager.h"
#include "game/services/service.h"

namespace game {

class ServiceTicker;

enum class DailySubmit {
    SUBMITTED,
    ALREADY_SUBMITTED,
    REPLAY,
    EXPIRED,
    OFFLINE,
    DISABLED,
    NOT_FOUND,
    FAILED
};
const char* daily_submit_name(DailySubmit result);

/// One page of a date's board, one entry per player, best first, placed from 1.
struct LeaderboardResult {
    std::vector<engine::BackendLeaderboardEntry> entries;
    int count = 0;
    bool is_last_page = true;
};

class DailyLeaderboard : public Service<DailyLeaderboard>,
                         public engine::Object,
                         public engine::TaskScope {
public:
    static constexpr double RESUBMIT_INTERVAL = 300.0;

    DailyLeaderboard();
    ~DailyLeaderboard() override;

    /// Starts the resubmission timer in the current tree and listens to the backend.
    void start();
    /// Replaces the backend (the online services, tests); null goes back offline.
    void set_backend(std::unique_ptr<DailyBackend> backend);
    DailyBackend& backend() { return *backend_; }
    /// A new backend took over: listeners of the old one's signals listen again.
    engine::Signal<> backend_changed;

    static std::string get_daily_leaderboard_name(PlayType type);
    /// Submits the played daily of `date_key`.
    engine::Task<DailySubmit> submit_daily_entry(std::string date_key);
    /// Submits, one after another, every pending daily still in the window.
    engine::Task<> try_submit_pending_daily();
    /// Null when not identified or unanswered.
    engine::Task<std::optional<LeaderboardResult>> get_daily_leaderboard_entries(
        std::string date_key, PlayType type, int page = 0);
    /// The player's own best entry of that date, with the backend's position.
    engine::Task<std::optional<engine::BackendLeaderboardEntry>> get_player_daily_entry(
        std::string date_key, PlayType type);

    /// Entry a before entry b: higher score, then earlier, then lower id.
    static bool comes_before(const engine::BackendLeaderboardEntry& a,
                             const engine::BackendLeaderboardEntry& b);
    /// One entry per player (the first in order), sorted and renumbered from 1.
    static std::vector<engine::BackendLeaderboardEntry> one_per_player(
        std::vector<engine::BackendLeaderboardEntry> entries);

private:
    void process(double delta);
    void listen_to_backend();

    std::unique_ptr<DailyBackend> backend_;
    std::set<std::string> submitting_;
    /// A date's submission answered (the date key).
    engine::Signal<std::string> submission_ended_;
    double resubmit_timer_ = 0.0;
    engine::Handle<ServiceTicker> ticker_;
};

}  // namespace game

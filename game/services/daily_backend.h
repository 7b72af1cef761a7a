#pragma once
// What the daily challenge needs of the online game backend: whether a session is identified
// and online, adding a score to a daily board, and fetching a board's page of one date or the
// player's own entries on it. The online services implement it over the game-backend client;
// until they do, the offline answer stands in, and the daily shows itself as offline.

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/services/backend_records.h"

namespace game {

class DailyBackend {
public:
    virtual ~DailyBackend() = default;

    /// A player session is identified.
    virtual bool is_ready() const = 0;
    /// Identified, and the backend's last health check passed.
    virtual bool is_online() const = 0;
    /// Adds `score` to `board` with the prop "date" = `date_key`; nothing when unanswered.
    virtual engine::Task<std::optional<engine::LeaderboardAddResult>> add_entry(
        std::string board, int64_t score, std::string date_key) = 0;
    /// A page of `board`'s entries of one date (all players, or only `alias_id`'s); nothing
    /// when unanswered.
    virtual engine::Task<std::optional<engine::LeaderboardPage>> fetch_entries(
        std::string board, std::string date_key, int page, std::optional<int64_t> alias_id) = 0;
    /// This player's alias on the backend, once identified.
    virtual std::optional<engine::BackendAlias> current_alias() const = 0;
    /// The name a player is shown by; never empty.
    virtual std::string display_name(const engine::BackendAlias& alias) const = 0;
    /// The player's own name as the store knows it ("" when it does not).
    virtual std::string own_name() const = 0;

    /// Online or not, at each change.
    engine::Signal<bool> online_state_changed;
    /// A player session was identified.
    engine::Signal<> session_started;
};

/// No backend: never identified, never online, and every request answers at once unanswered.
class OfflineDailyBackend final : public DailyBackend {
public:
    bool is_ready() const override { return false; }
    bool is_online() const override { return false; }
    engine::Task<std::optional<engine::LeaderboardAddResult>> add_entry(std::string, int64_t,
                                                                        std::string) override;
    engine::Task<std::optional<engine::LeaderboardPage>> fetch_entries(
        std::string, std::string, int, std::optional<int64_t>) override;
    std::optional<engine::BackendAlias> current_alias() const override { return std::nullopt; }
    std::string display_name(const engine::BackendAlias&) const override { return "???"; }
    std::string own_name() const override { return ""; }
};

}  // namespace game

#pragma once
// The daily's leaderboard over the game backend: the session and the online state of
// AnalyticsManager, entries added to and fetched from the client's boards, and the platform's
// names for the players.

#include "game/services/daily_backend.h"

namespace game {

class AnalyticsManager;

class BackendDailyBackend final : public DailyBackend, public engine::Object {
public:
    explicit BackendDailyBackend(AnalyticsManager& analytics);

    bool is_ready() const override;
    bool is_online() const override;
    engine::Task<std::optional<engine::LeaderboardAddResult>> add_entry(
        std::string board, int64_t score, std::string date_key) override;
    engine::Task<std::optional<engine::LeaderboardPage>> fetch_entries(
        std::string board, std::string date_key, int page,
        std::optional<int64_t> alias_id) override;
    std::optional<engine::BackendAlias> current_alias() const override;
    std::string display_name(const engine::BackendAlias& alias) const override;
    std::string own_name() const override;

private:
    AnalyticsManager& analytics_;
};

}  // namespace game

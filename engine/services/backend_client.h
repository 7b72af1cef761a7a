#pragma once
// The game-backend client: identification, player props, analytics events, leaderboards,
// feedback, live configuration and a health check. Operations that talk to the backend are
// tasks the caller awaits while the game runs on; `co_await` on them yields the task's answer
// wrapped once more (empty only if the task was destroyed first), so callers write
// `(co_await client.identify(...)).value_or(std::nullopt)`.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/services/backend_records.h"

namespace engine {

class BackendClient {
public:
    virtual ~BackendClient() = default;

    virtual bool initialize() = 0;
    virtual bool is_initialized() const = 0;

    /// The player record, or nothing when the backend did not answer.
    virtual Task<std::optional<BackendPlayer>> identify(std::string service,
                                                        std::string identifier) = 0;
    virtual Task<std::optional<BackendPlayer>> identify_with_play_games(std::string token) = 0;
    virtual void set_player_prop(std::string_view key, std::string_view value) = 0;
    /// This installation's own identifier, kept in the user data folder.
    virtual std::string local_identifier() = 0;
    /// Succeeds once identified.
    virtual bool check_identity() const = 0;
    virtual std::optional<BackendAlias> current_alias() const = 0;
    virtual void notify_session_started() = 0;

    virtual void track(std::string_view event, const BackendProps& props) = 0;
    virtual void flush() = 0;

    /// Nothing when the backend did not answer.
    virtual Task<std::optional<LeaderboardAddResult>> add_leaderboard_entry(std::string board,
                                                                            double score,
                                                                            BackendProps props) = 0;
    virtual Task<std::optional<LeaderboardPage>> fetch_leaderboard(std::string board,
                                                                   LeaderboardQuery query) = 0;
    /// True once the report was sent.
    virtual Task<bool> send_feedback(std::string category, std::string comment,
                                     BackendProps props) = 0;
    virtual Task<std::optional<LiveConfig>> fetch_live_config() = 0;
    /// Pings the backend; the answer lands in `last_health_status`.
    virtual Task<> check_health() = 0;
    virtual HealthStatus last_health_status() const = 0;

    Signal<> connection_lost;
    Signal<> connection_restored;
};

/// No backend on this machine: nothing initialises or identifies, every request answers as
/// unanswered (nothing, false) at once, and the health check fails. Events are dropped. The
/// installation's own identifier is still real, as it is local.
class OfflineBackendClient final : public BackendClient {
public:
    explicit OfflineBackendClient(std::filesystem::path identifier_file);

    bool initialize() override { return false; }
    bool is_initialized() const override { return false; }
    Task<std::optional<BackendPlayer>> identify(std::string, std::string) override;
    Task<std::optional<BackendPlayer>> identify_with_play_games(std::string) override;
    void set_player_prop(std::string_view, std::string_view) override {}
    std::string local_identifier() override;
    bool check_identity() const override { return false; }
    std::optional<BackendAlias> current_alias() const override { return std::nullopt; }
    void notify_session_started() override {}
    void track(std::string_view, const BackendProps&) override {}
    void flush() override {}
    Task<std::optional<LeaderboardAddResult>> add_leaderboard_entry(std::string, double,
                                                                    BackendProps) override;
    Task<std::optional<LeaderboardPage>> fetch_leaderboard(std::string, LeaderboardQuery) override;
    Task<bool> send_feedback(std::string, std::string, BackendProps) override;
    Task<std::optional<LiveConfig>> fetch_live_config() override;
    Task<> check_health() override;
    HealthStatus last_health_status() const override { return health_; }

private:
    std::filesystem::path identifier_file_;
    std::string identifier_;
    HealthStatus health_ = HealthStatus::UNKNOWN;
};

}  // namespace engine

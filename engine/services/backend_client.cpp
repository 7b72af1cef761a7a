/*
 * Answers backend requests without contacting anything: the tasks ignore their arguments and
 * finish with nothing or false, which sends callers down their no-answer path. Only the local
 * identifier and the health status are kept as state.
 */
#include "engine/services/backend_client.h"

#include "engine/services/installation_id.h"

namespace engine {

OfflineBackendClient::OfflineBackendClient(std::filesystem::path identifier_file)
    : identifier_file_(std::move(identifier_file)) {}

Task<std::optional<BackendPlayer>> OfflineBackendClient::identify(std::string, std::string) {
    co_return std::nullopt;
}

Task<std::optional<BackendPlayer>> OfflineBackendClient::identify_with_play_games(std::string) {
    co_return std::nullopt;
}

// A non-empty identifier is kept in identifier_, so later calls do not go back to the file.
std::string OfflineBackendClient::local_identifier() {
    if (identifier_.empty()) {
        identifier_ = InstallationId::load_or_create(identifier_file_).value_or("");
    }
    return identifier_;
}

Task<std::optional<LeaderboardAddResult>> OfflineBackendClient::add_leaderboard_entry(
    std::string, double, BackendProps) {
    co_return std::nullopt;
}

Task<std::optional<LeaderboardPage>> OfflineBackendClient::fetch_leaderboard(std::string,
                                                                             LeaderboardQuery) {
    co_return std::nullopt;
}

Task<bool> OfflineBackendClient::send_feedback(std::string, std::string, BackendProps) {
    co_return false;
}

Task<std::optional<LiveConfig>> OfflineBackendClient::fetch_live_config() {
    co_return std::nullopt;
}

// The status changes when this body runs; until then last_health_status still says UNKNOWN.
Task<> OfflineBackendClient::check_health() {
    health_ = HealthStatus::FAILED;
    co_return;
}

}  // namespace engine

/*
 * Answers both requests with no value, as coroutines, so callers await them just as they would an
 * online backend.
 */
#include "game/services/daily_backend.h"

namespace game {

engine::Task<std::optional<engine::LeaderboardAddResult>> OfflineDailyBackend::add_entry(
    std::string, int64_t, std::string) {
    co_return std::nullopt;
}

engine::Task<std::optional<engine::LeaderboardPage>> OfflineDailyBackend::fetch_entries(
    std::string, std::string, int, std::optional<int64_t>) {
    co_return std::nullopt;
}

}  // namespace game

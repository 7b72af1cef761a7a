/*
 * Adapts AnalyticsManager to the DailyBackend interface: its two signals are emitted again under
 * the interface's names, and leaderboard calls go through its client. Both coroutines test
 * readiness before they touch that client. They answer nullopt for a session that is not ready and
 * for a request that brought no value, so a caller cannot tell the two apart.
 */
#include "game/services/backend_daily_backend.h"

#include "game/services/analytics_manager.h"
#include "game/services/platform_manager.h"

namespace game {

BackendDailyBackend::BackendDailyBackend(AnalyticsManager& analytics) : analytics_(analytics) {
    analytics_.online_state_changed.connect(
        this, [this](bool online) { online_state_changed.emit(online); });
    analytics_.analytics_ready.connect(this, [this] { session_started.emit(); });
}

bool BackendDailyBackend::is_ready() const {
    return analytics_.is_ready();
}

bool BackendDailyBackend::is_online() const {
    return analytics_.is_online();
}

engine::Task<std::optional<engine::LeaderboardAddResult>> BackendDailyBackend::add_entry(
    std::string board, int64_t score, std::string date_key) {
    if (!analytics_.is_ready()) co_return std::nullopt;
    engine::BackendProps props;
    // This key must match the prop_key in fetch_entries, or the entries added for a day would not
    // be found again.
    props["date"] = std::move(date_key);
    co_return (co_await analytics_.client().add_leaderboard_entry(
                   std::move(board), static_cast<double>(score), std::move(props)))
        .value_or(std::nullopt);
}

engine::Task<std::optional<engine::LeaderboardPage>> BackendDailyBackend::fetch_entries(
    std::string board, std::string date_key, int page, std::optional<int64_t> alias_id) {
    if (!analytics_.is_ready()) co_return std::nullopt;
    engine::LeaderboardQuery query;
    query.page = page;
    query.prop_key = "date";
    query.prop_value = std::move(date_key);
    query.alias_id = alias_id;
    co_return (co_await analytics_.client().fetch_leaderboard(std::move(board), std::move(query)))
        .value_or(std::nullopt);
}

std::optional<engine::BackendAlias> BackendDailyBackend::current_alias() const {
    engine::BackendClient& client = analytics_.client();
    // No alias is handed out unless the identity check passes first.
    if (!client.check_identity()) return std::nullopt;
    return client.current_alias();
}

std::string BackendDailyBackend::display_name(const engine::BackendAlias& alias) const {
    return PlatformManager::get().get_display_name_for_alias(alias);
}

std::string BackendDailyBackend::own_name() const {
    const PlatformManager& platform = PlatformManager::get();
    // The Steam name wins when both are set; with neither set the result is an empty string.
    return platform.steam_persona_name.empty() ? platform.apple_display_name
                                               : platform.steam_persona_name;
}

}  // namespace game

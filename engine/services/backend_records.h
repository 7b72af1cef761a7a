#pragma once
// What the game backend answers with: players, their aliases, leaderboard entries and pages.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using BackendProps = std::map<std::string, std::string>;

struct BackendPlayer {
    std::string id;
    BackendProps props;
};

/// One identity of a player on the backend (an anonymous installation, a store account).
struct BackendAlias {
    std::int64_t id = 0;
    std::string identifier;
    std::optional<BackendPlayer> player;
};

struct BackendLeaderboardEntry {
    std::int64_t id = 0;
    double score = 0.0;
    int position = 0;
    double created_at = 0.0;  // Unix seconds
    BackendAlias player_alias;
    BackendProps props;
};

struct LeaderboardAddResult {
    BackendLeaderboardEntry entry;
    bool updated = false;  // whether the entry changed the board
};

struct LeaderboardQuery {
    int page = 0;
    /// Only entries whose prop `prop_key` is `prop_value`; no filter when the key is empty.
    std::string prop_key;
    std::string prop_value;
    /// Only entries of this alias.
    std::optional<std::int64_t> alias_id;
};

struct LeaderboardPage {
    std::vector<BackendLeaderboardEntry> entries;
    int count = 0;
    bool is_last_page = true;
};

struct LiveConfig {
    BackendProps props;
};

enum class HealthStatus { UNKNOWN, HEALTHY, FAILED };

}  // namespace engine

#pragma once
// The player's profile: what outlives a run.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace game {

struct SaveData {
    static constexpr int FORMAT_VERSION = 1;

    int total_runs_played = 0;
    /// Deck id -> the difficulty ids won with it.
    std::map<std::string, std::vector<std::string>> difficulties_completed;
    /// The player's settings by key ("music_volume", "sfx_volume", ...).
    nlohmann::json settings = nlohmann::json::object();
    /// The profile as read, so fields this version does not know are written back.
    nlohmann::json loaded = nlohmann::json::object();

    nlohmann::json to_json() const;
    /// Reads what it knows; a missing or mistyped field keeps its default with a log line.
    static SaveData from_json(const nlohmann::json& json);
};

}  // namespace game

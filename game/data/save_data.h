#pragma once
// The player's profile: what outlives a run. Its numbers are read in their own widths and
// ranges; fields a newer version wrote are kept and written back.

#include "game/data/save_reader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct SaveData {
    static constexpr const char* KIND = "profile";
    static constexpr int FORMAT_VERSION = 1;
    /// The profile's own nesting (profile, sticker list, sticker, position) with room to spare.
    static constexpr int MAX_DEPTH = 8;
    static constexpr size_t MAX_LIST = 100'000;

    struct PlacedSticker {
        std::string id;
        double x = 0.0;
        double y = 0.0;
        double rot = 0.0;
        bool operator==(const PlacedSticker&) const = default;
    };
    /// A statistic counts; a one-time flag is true.
    using Progress = std::variant<int64_t, bool>;

    std::string game_version;
    int64_t balls_pocketed = 0;
    int64_t best_round = 0;
    int64_t money_earned = 0;
    std::map<std::string, bool> unlocked_achievements;
    std::map<std::string, Progress> achievement_progress;
    /// Deck id -> the difficulty ids won with it.
    std::map<std::string, std::vector<std::string>> difficulties_completed;
    std::vector<std::string> pending_unlock_popups;
    std::map<std::string, bool> tutorial_progress;
    /// The player's settings by key; the settings manager reads and checks them.
    nlohmann::json settings = nlohmann::json::object();
    /// Cosmetic type -> equipped cosmetic id.
    std::map<int64_t, std::string> customization;
    std::vector<PlacedSticker> placed_stickers;
    int64_t total_runs_played = 0;
    std::map<std::string, bool> seen_unlocks;
    bool seen_unlocks_migrated = false;
    /// Unix seconds, kept exactly through every file and byte form.
    double saved_at = 0.0;
    double cloud_synced_at = 0.0;
    bool seen_decks_migrated = false;
    std::string equipped_cue_id;
    /// Fields this version does not know, written back as they came.
    nlohmann::json unknown = nlohmann::json::object();

    /// "WIN-GAME" of the statistics, 0 when missing.
    int64_t get_total_wins() const;

    nlohmann::json to_json() const;
    /// The profile in `json`, read by `reader`'s rules; check `reader.faults()` for what was
    /// wrong.
    static SaveData from_json(SaveReader& reader);
    /// The text form of the file, and back: nothing when the text is not a readable profile.
    std::string encode() const;
    static std::optional<SaveData> decode(std::string_view text, SaveReader::Mode mode,
                                          std::string_view what);
};

}  // namespace game

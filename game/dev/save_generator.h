#pragma once
// Builds a profile as a player would have it after winning the given decks up to the given
// difficulties: the wins, the statistics such a player would have counted, the achievements
// those meet (and any asked for), the tutorials done and the gallery seen. Testers start from it
// instead of playing their way there.

#include "game/data/achievement_data.h"
#include "game/data/ball_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/data/save_data.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class SaveGenerator {
public:
    /// The hardest difficulty, which the full preset leaves unwon.
    static constexpr const char* ALL_NIGHTER = "diff_6";
    /// The file written unless told otherwise, in the user data folder: never the profile.
    static constexpr const char* DEFAULT_FILE = "generated_save.json";

    struct Content {
        /// Choosable decks that give crowns, by id.
        std::vector<DeckResourcePtr> decks;
        /// Choosable difficulties, by id.
        std::vector<DifficultyResourcePtr> difficulties;
        std::vector<std::shared_ptr<const AchievementData>> achievements;
        /// The balls and the snacks, for the gallery.
        std::vector<BallResourcePtr> items;
    };
    using Stats = std::map<std::string, int64_t>;

    /// Reads what it needs from a data folder (decks_data, difficulties_data, achievements,
    /// balls_data, passives_data); a missing folder gives none of its kind.
    static Content load_content(const std::filesystem::path& data_folder);

    explicit SaveGenerator(Content content) : content_(std::move(content)) {}

    /// Deck id -> the highest difficulty number won with it, in the order given.
    std::vector<std::pair<std::string, int>> deck_max_difficulty;
    /// Achievement id -> whether to unlock it.
    std::map<std::string, bool> achievements;
    bool seen_gallery = true;

    /// Every deck won up to difficulty 5, and every achievement that asks nothing of the
    /// all-nighter (or that those wins meet).
    void full_preset();
    /// The (deck, difficulty) pairs won.
    std::vector<std::pair<std::string, std::string>> won_pairs() const;
    /// The statistics those wins imply.
    Stats base_stats() const;
    SaveData generate() const;
    /// The closing line for a profile written to `path` (`written` says whether it landed).
    static std::string summary(const SaveData& profile, const std::filesystem::path& path,
                               bool written);

private:
    static bool is_met(const AchievementData& achievement, const Stats& stats);

    Content content_;
};

}  // namespace game

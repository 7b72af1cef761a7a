#pragma once
// One achievement: the statistic it watches or the win that unlocks it, and how the achievement
// list shows it. Stored as content/data/achievements/<ID>.json.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class RecordReader;

class AchievementData {
public:
    enum class AchievementGroup {
        Misc,
        Pocket_Balls,
        Pocket_Mult,
        Pocket_Extra,
        Pocket_With_Score,
        Classic_Set,
        Nature_Set,
        Tech_Set,
        Secret,
        Mix,
        Spooky_Set,
        Friends_Set,
        Food_Set,
        Space_Set,
        Collabs
    };
    static constexpr std::array<const char*, 15> GROUP_NAMES = {
        "Misc",        "Pocket_Balls", "Pocket_Mult", "Pocket_Extra", "Pocket_With_Score",
        "Classic_Set", "Nature_Set",   "Tech_Set",    "Secret",       "Mix",
        "Spooky_Set",  "Friends_Set",  "Food_Set",    "Space_Set",    "Collabs"};
    enum class ShowState { Always, WhenUnlocked, Never };
    static constexpr std::array<const char*, 3> SHOW_STATE_NAMES = {"Always", "WhenUnlocked",
                                                                    "Never"};

    void read(RecordReader& reader);

    /// The translated title.
    std::string get_formatted_title() const;
    /// The translated description with "[1]", "[2]", ... filled with the translated tokens.
    std::string format_extra_description() const;
    /// The same, and when there is an amount its plural forms resolved for it.
    std::string get_formatted_description() const;

    std::string id;
    std::string title;
    std::string description;
    std::string condition;
    int64_t amount = 0;
    bool is_per_round = false;
    bool queues_popup = false;
    bool shows_toast = false;
    std::string required_deck_id;
    std::string required_difficulty_id;
    ShowState show_state = ShowState::Always;
    AchievementGroup group = AchievementGroup::Misc;
    bool is_single_time = false;
    int within_group_order = 0;
    std::vector<std::string> extra_localization_tokens;
};

using AchievementDataPtr = std::shared_ptr<const AchievementData>;

}  // namespace game

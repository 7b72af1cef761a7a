#pragma once
// The list of achievements, group by group with a divider between groups, under a count of how
// many are unlocked. Achievements never listed (the win of each deck on each difficulty) have no
// row and do not count. Built when it first enters a screen; it shows the profile as it was then.
// The customization screen shows it as a tab.

#include "game/data/achievement_data.h"
#include "game/progression/progress_list.h"

#include <vector>

namespace game {

class AchievementItem;
class CustomScrollView;

class AchievementsTab : public ProgressList {
public:
    using Group = AchievementData::AchievementGroup;
    static constexpr float LIST_WIDTH = 640.0f;

    AchievementsTab();

    /// Fills the list from the profile, anew.
    void build();

    std::vector<Group> group_order;
    std::vector<AchievementItem*> rows;
    int unlocked_count = 0;
    int row_count = 0;

protected:
    void size_changed() override;

private:
    void ready() override;
};

}  // namespace game

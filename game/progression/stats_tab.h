#pragma once
// The statistics: the game completion on top (the crowns won count for half, the gallery seen and
// the achievements unlocked for a quarter each), then a row per statistic. Computed when it
// first enters a screen; at 100 % the line waves in rainbow colours and the desktop store hears of
// it. The customization screen shows it as a tab.

#include "game/progression/progress_list.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class CustomScrollView;
class StatsItem;

class StatsTab : public ProgressList {
public:
    static constexpr const char* FULL_COMPLETION_ACHIEVEMENT = "GET_100";
    static constexpr float LIST_WIDTH = 620.0f;

    StatsTab();

    /// Computes the tab's own values and the completion, and refreshes every row.
    void refresh();
    /// The tab's own value of a key, else the lifetime statistic (0 when never reported).
    int64_t get_value(const std::string& key) const;

    std::map<std::string, int64_t> custom_values;
    double completion = 0.0;
    int percent = 0;
    std::vector<StatsItem*> rows;

    void draw_control(engine::Renderer& renderer) override;

protected:
    void size_changed() override;

private:
    void ready() override;
};

}  // namespace game

#pragma once
// The end of a daily: the run's summary in its daily form, the score counted up along the medal
// bar, and whether the score reached the online leaderboard (a replay never goes; a date other
// than today is too late; offline, the entry waits in the daily book and is sent later while
// its date is today). Its ways on are the title screen and the date's leaderboards.

#include <string>

#include "engine/core/task.h"
#include "game/data/run_state.h"
#include "game/services/daily_leaderboard.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class ContinueRunInfo;
class DailyEndBar;
class LeaderboardMark;

class DailyResultPopup : public CustomPopupMenu {
public:
    DailyResultPopup();

    bool open_menu(double extra_delay = 0.0) override;
    /// "main_menu", "leaderboards".
    bool press(const std::string& button) override;
    engine::Control* default_focus() const override;

    /// The status text key of a submission's result ("" for none).
    static const char* status_key(DailySubmit result);
    void show_status(DailySubmit result);

    /// Which sound opens it.
    bool win = true;
    RunState run_state;
    ContinueRunInfo* run_info = nullptr;
    DailyEndBar* end_bar = nullptr;
    engine::Control* status = nullptr;
    engine::RichTextLabel* status_label = nullptr;
    LeaderboardMark* mark = nullptr;
    bool submitted = false;
    CustomButton* main_menu_button = nullptr;
    CustomButton* leaderboards_button = nullptr;

private:
    void process(double delta) override;
    engine::Task<> submit();
    void go_on(const std::string& button);
};

}  // namespace game

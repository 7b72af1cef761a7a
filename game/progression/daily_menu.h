#pragma once
// The daily challenge's menu: this month's calendar, the selected day's panel, and the ways to
// play, continue or replay that day, to see its finished run and to open its leaderboard.
// Selecting a day already makes its daily the run the game would start; leaving the menu
// undoes that. Starting a day while a daily of another date is in progress asks first.

#include <string>

#include "engine/ui/grid_container.h"
#include "game/data/run_state.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class Calendar;
class DailyInfo;

class DailyMenu : public CustomPopupMenu {
public:
    enum class State { NOT_PLAYED, CONTINUE, REPLAY };

    DailyMenu();

    bool open_menu(double extra_delay = 0.0) override;
    void _on_close_button_pressed() override;
    /// "play", "info", "leaderboards".
    bool press(const std::string& button) override;
    engine::Control* default_focus() const override;

    void _on_day_selected(int day);
    void _on_play_pressed();

    Calendar* calendar = nullptr;
    DailyInfo* daily_info = nullptr;
    engine::RichTextLabel* hint = nullptr;
    CustomButton* play_button = nullptr;
    CustomButton* info_button = nullptr;
    CustomButton* leaderboards_button = nullptr;

    RunStatePtr active_daily;
    std::string selected_date_key;
    State state = State::NOT_PLAYED;
    bool needs_override_popup = false;

private:
    void process(double delta) override;
    void start_selected();

    engine::GridContainer* columns_ = nullptr;
};

}  // namespace game

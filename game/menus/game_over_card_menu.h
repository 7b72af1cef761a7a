#pragma once
// The end of a run outside the daily: won or lost, the run's summary, and the ways on: the main
// menu, playing again (after a loss) and endless play (after a win, once it is unlocked), told
// through the interface's `button_pressed`. It cannot be dismissed: one of its buttons is always
// the way on.

#include "game/data/run_state.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class ContinueRunInfo;
class ResultFade;

class GameOverCardMenu : public CustomPopupMenu {
public:
    GameOverCardMenu();

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    bool press(const std::string& button) override;

    bool win = true;
    /// The run it sums up, handed in by whoever opens it.
    RunState run;
    ContinueRunInfo* info = nullptr;
    /// The win or the lose fade behind the result.
    ResultFade* result_effect = nullptr;
    CustomButton* main_menu_button = nullptr;
    CustomButton* play_again_button = nullptr;
    CustomButton* endless_button = nullptr;

private:
    void on_main_menu();
    void _go_main_menu();
    void on_play_again();
    void on_endless();
};

}  // namespace game

/*
 * Times how long a popup has been open and, once the look time is reached, closes or presses the
 * end-of-round popups and restarts the count.
 */
#include "game/run/between_rounds.h"

#include "game/ui/ui_manager.h"

namespace game {

BetweenRounds::BetweenRounds(double look_time, bool answer_round_over)
    : engine::Node("BetweenRounds"), look_time_(look_time), answer_round_over_(answer_round_over) {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void BetweenRounds::process(double delta) {
    UIManager& ui = UIManager::get();
    if (ui.is_popup_open()) {
        shown_ += delta;
        // With a look time of 0 this test fails on the first frame, so the popup is answered at
        // once.
        if (shown_ < look_time_) return;
        shown_ = 0.0;
        if (answer_round_over_) {
            ui.close(PopupKind::CUBE_ADDED);
            ui.press(PopupKind::ROUND_OVER, "continue");
            ui.press(PopupKind::DAILY_RESULT, "main_menu");
        }
        return;
    }
    shown_ = 0.0;
}

}  // namespace game

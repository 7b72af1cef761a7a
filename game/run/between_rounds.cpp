#include "game/run/between_rounds.h"

#include "game/ui/ui_manager.h"

namespace game {

BetweenRounds::BetweenRounds(double look_time, bool answer_round_over)
    : engine::Node("BetweenRounds"), _look_time(look_time), _answer_round_over(answer_round_over) {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void BetweenRounds::process(double delta) {
    UIManager& ui = UIManager::get();
    if (ui.is_popup_open()) {
        _shown += delta;
        if (_shown < _look_time) return;
        _shown = 0.0;
        if (_answer_round_over) {
            ui.close(PopupKind::CUBE_ADDED);
            ui.press(PopupKind::ROUND_OVER, "continue");
        }
        ui.press(PopupKind::DAILY_RESULT, "main_menu");
        return;
    }
    _shown = 0.0;
}

}  // namespace game

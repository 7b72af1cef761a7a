#include "game/run/between_rounds.h"

#include <vector>

#include "game/run/game_manager.h"
#include "game/services/ui_manager.h"
#include "game/shop/shop_manager.h"

namespace game {

BetweenRounds::BetweenRounds(GameManager& game, double look_time)
    : engine::Node("BetweenRounds"), _game(game), _look_time(look_time) {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void BetweenRounds::process(double delta) {
    UIManager& ui = UIManager::get();
    if (ui.has_open_popup()) {
        _shown += delta;
        if (_shown < _look_time) return;
        _shown = 0.0;
        for (const Popup& popup : std::vector<Popup>(ui.popups)) {
            if (popup.kind == PopupKind::CUBE_ADDED) ui.press(popup.kind, "ok");
            if (popup.kind == PopupKind::ROUND_OVER) ui.press(popup.kind, "continue");
        }
        return;
    }
    _shown = 0.0;
    if (_game.round.in_shop && !_game.round.game_ended && _game.shop.is_open &&
        _game.shop.opening_time_left <= 0.0)
        _game.shop.press_play();
}

}  // namespace game

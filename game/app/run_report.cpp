#include "game/app/run_report.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "engine/text/utf8.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/menus/game_over_card_menu.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/global.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/shop_manager.h"
#include "game/shop/tapas_bar.h"
#include "game/table/player_ball.h"
#include "game/ui/ui_manager.h"

namespace game {

RunReport::RunReport(GameManager& game) : engine::Node("RunReport"), _game(&game) {
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void RunReport::ready() {
    GameManager& game = *_game.get();
    game.round_recorded.connect(this, [this] { _on_round_recorded(); });
    game.events.ability_ran.connect(this, [this](const std::string& id) { ++abilities[id]; });
    // A mixed item is named by both its ids ("A/B").
    ShopManager::of(game).item_bought.connect(
        this, [this](BallItemPtr item) { bought.push_back(item->get_mixed_id()); });
    ShopManager::of(game).item_sold.connect(
        this, [this](BallItemPtr item) { sold.push_back(item->get_mixed_id()); });
    ShopManager::of(game).rerolled.connect(this, [this] { ++rerolls; });
    EffectManager::get().effect_played.connect(
        this, [this](const std::string&, engine::Vec2) { ++effects; });
    ShopManager::of(game).cocktail_bar.mixed.connect(this, [this](const BallItemPtr& item) {
        if (item) bought.push_back(item->get_mixed_id());
    });
    ShopManager::of(game).tapas_bar.passive_bought.connect(this, [this](int slot) {
        bought.push_back(_game->player_info.passives[static_cast<size_t>(slot)]->data->id);
    });
}

void RunReport::exit_tree() {
    if (_game) leaving.emit(to_json());
}

void RunReport::process(double) {
    // Every round has a fresh cue ball; follow each one's shots.
    PlayerBall* cue = _game->table_balls.player_ball.get();
    if (cue && _watched_cue.get() != cue) {
        _watched_cue = cue;
        cue->shot_fired.connect(this, [this] { ++shots; });
    }
    // The end-of-run screen closes when the player leaves it; the run's result stays.
    if (_ended.empty() && result() != "playing") _ended = result();
}

void RunReport::_on_round_recorded() {
    const GameManager& game = *_game.get();
    rounds.push_back({game.counters.level_number + 1, game.round.score_this_round,
                      game.scoring.get_required_score(), game.round.round_won});
    balls_pocketed += game.round.balls_pocketed;
}

std::string RunReport::result() const {
    if (!_ended.empty()) return _ended;
    UIManager& ui = UIManager::get();
    if (ui.is_open(PopupKind::GAME_OVER))
        return static_cast<GameOverCardMenu&>(ui.popup(PopupKind::GAME_OVER)).win ? "won" : "lost";
    if (_game->round.game_ended && _game->counters.is_daily()) return "daily";
    return "playing";
}

std::string RunReport::to_json() const {
    const Global& global = Global::get();
    nlohmann::ordered_json report;
    report["seed"] = engine::utf8_escape_invalid(global.seed_text);  // a seed is any bytes
    report["seed_value"] = global.seed;
    report["deck"] = global.chosen_deck ? global.chosen_deck->id : "";
    report["difficulty"] = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    report["cue"] = global.chosen_cue ? global.chosen_cue->id : "";
    report["rounds_played"] = rounds.size();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Round& r : rounds)
        list.push_back(
            {{"round", r.round}, {"score", r.score}, {"required", r.required}, {"won", r.won}});
    report["rounds"] = list;
    report["money"] = _game->player_info.money;
    report["hearts"] = _game->player_info.hp;
    report["result"] = result();
    report["shots"] = shots;
    report["balls_pocketed"] = balls_pocketed;
    report["abilities"] = abilities;
    report["effects"] = effects;
    report["bought"] = bought;
    report["sold"] = sold;
    report["rerolls"] = rerolls;
    const engine::SceneTree* t = tree();
    report["frames"] = t ? t->frame_count() : 0;
    report["physics_steps"] = t ? t->physics_step_count() : 0;
    report["simulated_seconds"] = t ? t->unpaused_time() : 0.0;
    // Every text above is well-formed UTF-8; replacing is only the last word against a throw.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game

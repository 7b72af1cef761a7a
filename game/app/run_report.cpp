/*
 * Counts a run's events into plain fields and writes them out as JSON on request. The signals
 * connected in ready feed the counters, while process polls for what must be followed frame by
 * frame: the current cue ball and the end of the run. Money, hearts and the run choices are not
 * collected but read live from the game and Global when to_json runs, so the summary has to be
 * taken while the game still exists.
 */
#include "game/app/run_report.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "engine/text/utf8.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/menus/game_over_card_menu.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/daily_manager.h"
#include "game/services/global.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_passive.h"
#include "game/shop/tapas_bar.h"
#include "game/table/player_ball.h"
#include "game/ui/ui_manager.h"

namespace game {

RunReport::RunReport(GameManager& game) : engine::Node("RunReport"), game_(&game) {
    // Keeps process running while the tree is paused, so an end-of-run screen is still noticed
    // then.
    set_process_mode(engine::ProcessMode::ALWAYS);
}

void RunReport::ready() {
    GameManager& game = *game_.get();
    game.round_recorded.connect(this, [this] { on_round_recorded(); });
    game.events.ability_ran.connect(this, [this](const std::string& id) { ++abilities[id]; });
    // A mixed item is named by both its ids ("A/B").
    ShopManager::of(game).item_bought.connect(
        this, [this](BallItemPtr item) { bought.push_back(item->get_mixed_id()); });
    ShopManager::of(game).item_sold.connect(
        this, [this](BallItemPtr item) { sold.push_back(item->get_mixed_id()); });
    ShopManager::of(game).rerolled.connect(this, [this] { ++rerolls; });
    EffectManager::get().effect_played.connect(
        this, [this](const std::string&, engine::Vec2) { ++effects; });
    // The mix can arrive as null, and such a mix is not recorded.
    ShopManager::of(game).cocktail_bar.mixed.connect(this, [this](const BallItemPtr& item) {
        if (item) bought.push_back(item->get_mixed_id());
    });
    ShopManager::of(game).passive_bought.connect(
        this, [this](ShopPassive& taken) { bought.push_back(taken.passive_item->data->id); });
}

void RunReport::exit_tree() {
    // to_json reads through game_ without a check of its own, so the handle is tested here first.
    if (game_) leaving.emit(to_json());
}

void RunReport::process(double) {
    // Every round has a fresh cue ball; follow each one's shots.
    PlayerBall* cue = game_->table_balls.player_ball.get();
    // The handle remembers which ball is already connected. Without this test each frame would
    // connect again, and one shot would count many times.
    if (cue && watched_cue_.get() != cue) {
        watched_cue_ = cue;
        cue->shot_fired.connect(this, [this] { ++shots; });
    }
    // The end-of-run screen closes when the player leaves it; the run's result stays.
    if (ended_.empty() && result() != "playing") ended_ = result();
}

void RunReport::on_round_recorded() {
    const GameManager& game = *game_.get();
    // level_number counts from 0, so level_number 0 is listed as round 1.
    rounds.push_back({game.counters.level_number + 1, game.round.score_this_round,
                      game.scoring.get_required_score(), game.round.round_won});
    balls_pocketed += game.round.balls_pocketed;
}

// The remembered ending wins over the live state. Otherwise an open game-over screen decides
// between won and lost, and only without one can an ended daily give "daily".
std::string RunReport::result() const {
    if (!ended_.empty()) return ended_;
    UIManager& ui = UIManager::get();
    if (ui.is_open(PopupKind::GAME_OVER))
        return static_cast<GameOverCardMenu&>(ui.popup(PopupKind::GAME_OVER)).win ? "won" : "lost";
    if (game_->round.game_ended && game_->counters.is_daily()) return "daily";
    return "playing";
}

std::string RunReport::to_json() const {
    const Global& global = Global::get();
    // The ordered variant writes the keys in the order they are set here.
    nlohmann::ordered_json report;
    report["seed"] = engine::utf8_escape_invalid(global.seed_text());  // a seed is any bytes
    report["seed_value"] = global.seed();
    // A choice that was never made is written as an empty string.
    report["deck"] = global.chosen_deck ? global.chosen_deck->id : "";
    report["difficulty"] = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    report["cue"] = global.chosen_cue ? global.chosen_cue->id : "";
    // A daily says which date it played and how: its own board hangs on the play type.
    if (game_->counters.is_daily()) {
        report["daily_date"] = global.current_daily_date;
        report["play_type"] =
            play_type_name(static_cast<PlayType>(game_->counters.daily_play_type));
        report["replay"] = global.is_daily_replay();
    }
    report["rounds_played"] = rounds.size();
    // Made an array explicitly, so a run without settled rounds gives [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Round& r : rounds)
        list.push_back(
            {{"round", r.round}, {"score", r.score}, {"required", r.required}, {"won", r.won}});
    report["rounds"] = list;
    report["money"] = game_->player_info.money;
    report["hearts"] = game_->player_info.hp;
    report["result"] = result();
    report["shots"] = shots;
    report["balls_pocketed"] = balls_pocketed;
    // A map with text keys becomes a JSON object, its ids in sorted order.
    report["abilities"] = abilities;
    report["effects"] = effects;
    report["bought"] = bought;
    report["sold"] = sold;
    report["rerolls"] = rerolls;
    const engine::SceneTree* t = tree();
    // Outside a tree the three simulation figures are written as zero.
    report["frames"] = t ? t->frame_count() : 0;
    report["physics_steps"] = t ? t->physics_step_count() : 0;
    report["simulated_seconds"] = t ? t->unpaused_time() : 0.0;
    // Every text above is well-formed UTF-8; replacing is only the last word against a throw.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game

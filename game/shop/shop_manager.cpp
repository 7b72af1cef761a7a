#include "game/shop/shop_manager.h"

#include "game/events/event_manager.h"
#include "game/rules/round_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/tapas_bar.h"
#include "game/ui/wallet.h"

namespace game {

ShopManager::ShopManager(GameManager& game)
    : engine::Node("Shop"),
      cocktail_bar(add_child<CocktailBar>(game.player_info)),
      tapas_bar(add_child<TapasBar>(game)),
      _game(game) {
    wallet = &add_child<Wallet>();
}

void ShopManager::update_money() {
    wallet->update(_game.player_info.money);
}

void ShopManager::enter_tree() {
    const Global& global = Global::get();
    sets_offered.clear();
    if (global.chosen_deck) sets_offered.push_back(global.chosen_deck->ball_set);
    if (!global.is_cocktail_available()) cocktail_bar.disable_cocktail_bar();
    if (!global.is_tapas_available()) tapas_bar.disable_tapas_bar();
    if (global.creative_run) tapas_bar.setup_creative();
}

bool ShopManager::has_extra_sets() const {
    const Global& global = Global::get();
    if (global.chosen_difficulty && global.chosen_difficulty->onlySetBalls) return false;
    if (global.chosen_deck &&
        (global.chosen_deck->id == "DAILY" || global.chosen_deck->ball_set == "ALL"))
        return false;
    return true;
}

void ShopManager::open_shop(int level, bool from_win) {
    Global& global = Global::get();
    is_open = true;
    ++visits;
    if (from_win && !global.is_playing_daily()) {
        if (global.is_tapas_available() && rules::does_level_give_snack_ticket(level))
            ++_game.player_info.snack_tickets;
        if (global.is_cocktail_available() && rules::does_level_unlock_cocktail(level))
            ++_game.player_info.cocktail_tickets;
    }
    _open_bars(level, global.chosen_run_state.get());
    bool restored = global.chosen_run_state != nullptr;
    global.chosen_run_state.reset();
    AudioManager::get().swap_music_to_shop();
    SaveManager::get().save_run_state();
    if (!restored) _game.events.run_event(event::ENTER_SHOP);
    opening_time_left = OPENING_TIME;
}

void ShopManager::_open_bars(int level, const RunState* saved) {
    if (saved) {
        cocktail_bar.set_charges_spent(saved->cocktail_charges_spent);
        cocktail_bar.in_loading_state = true;
        cocktail_bar.load_bar(saved->cocktail_bar_items);
        tapas_bar.snack_tickets_used = saved->snack_tickets_used;
        tapas_bar.passives_to_load = saved->shop_passives;
    }
    cocktail_bar.update_cocktails(level);
    cocktail_bar.in_loading_state = false;
    cocktail_bar._on_items_changed();
    tapas_bar.update_passives();
}

void ShopManager::close_shop() {
    is_open = false;
    opening_time_left = 0.0;
    AudioManager::get().swap_music_to_game();
}

void ShopManager::process(double delta) {
    if (opening_time_left <= 0.0) return;
    opening_time_left -= delta;
    _game.spawner.clear_table();
}

bool ShopManager::obtain_ball_to_inventory(BallItemPtr item) {
    return item && _game.player_info.add_to_build(std::move(item)) >= 0;
}

bool ShopManager::obtain_passive_to_inventory(BallItemPtr item) {
    if (!item) return false;
    for (BallItemPtr& slot : _game.player_info.passives) {
        if (!slot) {
            slot = std::move(item);
            return true;
        }
    }
    return false;
}

void ShopManager::debug_get_tickets() {
    ++_game.player_info.snack_tickets;
    ++_game.player_info.cocktail_tickets;
}

void ShopManager::press_play() {
    if (!is_open) return;
    Global::get().wisps.terminate_wisps();
    (void)_game.play_new_round();
}

}  // namespace game

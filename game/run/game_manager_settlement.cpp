// Settling a round, the way to the shop and back, and the end of a run.

#include "game/run/game_manager.h"

#include <algorithm>

#include "engine/core/wait.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/run/player_info.h"
#include "game/run/round_settlement.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/daily_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/score_display.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

using engine::Vec2;

// Runs a finished round to its verdict and carries the run on from there, to the shop, a new run,
// the main menu or the final result. The round_end_stuff() coroutine records the score, charges
// the target against it and awaits settle_win() or settle_loss(), which pace their payouts with
// waits. The outcome is left in round, where _on_round_end() books it and go_round_end() shows it,
// while counters holds what lasts across rounds, such as the level and the winstreak. go_shop()
// then moves the level on and open_shop() resets the table, with leave_shop() as its counterpart.
int64_t GameManager::get_round_win_reward() {
    return RoundSettlement::ROUND_WIN_REWARD;
}

// --- settling the round --------------------------------------------------------------------------

engine::Task<> GameManager::round_end_stuff() {
    Global& global = Global::get();
    if (global.chosen_cue && global.chosen_cue->id == RoundSettlement::END_ROUND_CUE)
        co_await score_balls_left();
    // This copy is what the stats and the result screen use, because settling a win spends the
    // live score on the target and the bonus coins.
    round.score_this_round = scoring.score;
    // A daily run skips winning and losing altogether: nothing is charged or paid, and only its
    // score counts.
    if (counters.is_daily()) {
        round.round_end_done = true;
        co_return;
    }
    // A creative run is won at any score and still reports the money gained since the round began.
    if (global.creative_run()) {
        co_await engine::wait(0.5);
        round.round_game_over = false;
        round.round_won = true;
        round.extra_money_earned = player_info.money - round.money_last_round;
        round.round_end_done = true;
        co_return;
    }
    // remove_score() fails without changing anything when the score is below the target. A score
    // of 340 against 300 goes to settle_win() with 40 left; one of 299 goes to settle_loss()
    // untouched.
    if (scoring.remove_score(scoring.get_required_score()))
        co_await settle_win();
    else
        co_await settle_loss();
    round.extra_money_earned = player_info.money - round.money_last_round;
}

engine::Task<> GameManager::score_balls_left() {
    // The cue that ends a round by counting what is left: each ball still on the table adds its
    // score, as a final score that raises nothing, one after the other.
    std::vector<engine::Handle<Ball>> left = table_balls.active_balls_include_untargetable;
    bool any = false;
    for (const engine::Handle<Ball>& handle : left) {
        // Looked up inside the loop, over a copied list, since a ball may disappear during the
        // wait that follows each one counted.
        Ball* ball = handle.get();
        if (!ball || !ball->life().alive || !ball->ball_item()->data ||
            !ball->ball_item()->data->has_card)
            continue;
        scoring.add_score({.amount = ball->get_score(),
                           .location = ball->position(),
                           .is_final = true,
                           .source_ball = ball,
                           .chains = false,
                           .ignore_round_end = true});
        ball->flash();
        any = true;
        co_await engine::wait(RoundSettlement::END_ROUND_BALL_WAIT);
    }
    // The closing pause gives the last number time to be seen, and is left out when no ball was
    // counted.
    if (any) co_await engine::wait(RoundSettlement::END_ROUND_AFTER_WAIT);
}

// Keeps one popup counting up instead of stacking a new one per payment. The caller's handle
// decides: if its popup is still there it shows the new total, otherwise a new one is made and
// remembered.
void GameManager::show_running_total(engine::Handle<ScoreDisplay>& number, int64_t total,
                                     Vec2 location, bool vertical, const std::string& caption) {
    if (ScoreDisplay* shown = number.get())
        shown->redisplay(total, "€");
    else
        number = &scoring.display_money(total, location, 1.5, vertical, caption);
}

engine::Task<> GameManager::settle_win() {
    // The flag is cleared as it is used, so the achievement check runs once for each time it was
    // set.
    if (round.lost_before_round_end) {
        round.lost_before_round_end = false;
        AchievementManager::get().check_win_after_round_end();
    }
    // Kept apart from round_won: go_shop() raises the level on this flag, while the result screen
    // and the winstreak read round_won.
    round.round_completed = true;
    player_info.gain_money(RoundSettlement::ROUND_WIN_REWARD, false, "win");
    table.flash_score();
    scoring.display_money(RoundSettlement::ROUND_WIN_REWARD, table.get_score_position(), 2.0, true,
                          "UI_POPUP_WIN");
    co_await engine::wait(RoundSettlement::WIN_REWARD_WAIT);

    // Bonus coins: the k-th coin costs k points, paid in growing batches.
    BonusCoinBatches batches;
    int64_t bonus_total = 0;
    // Each batch is deducted before the next is asked for, so next() works from what is left of
    // the score. Coins are paid without checking the deduction, which means a batch must never
    // cost more than the score passed in.
    while (std::optional<BonusCoinBatches::Batch> batch = batches.next(scoring.score)) {
        scoring.remove_score(batch->cost);
        bonus_total += batch->coins;
        player_info.gain_money(batch->coins, true);
        table.flash_score();
        show_running_total(bonus_display_money_panel_, bonus_total, table.get_score_position(),
                           true, "UI_POPUP_BONUS");
        co_await engine::wait(batch->wait);
        // Asked after the wait, so the last batch is also shown for its full time before the loop
        // ends.
        if (!batches.can_continue(scoring.score)) break;
    }
    // The member handle would otherwise carry this round's popup into the next bonus count; the
    // one for extra shots is local and needs no reset.
    bonus_display_money_panel_.reset();

    int extra_shots = 0;
    engine::Handle<ScoreDisplay> extra_shots_number;
    // Pays one coin per unused shot, two shots giving 2, and depends on spend_shot() to bring
    // has_shots() to false.
    while (shots_info.has_shots()) {
        shots_info.spend_shot(true);
        ++extra_shots;
        show_running_total(extra_shots_number, extra_shots, shots_info.position, false,
                           "UI_POPUP_EXTRA_SHOTS");
        player_info.gain_money(1, false, "extra_shots");
        co_await engine::wait(RoundSettlement::SHOT_COIN_WAIT);
    }
    co_await engine::wait(RoundSettlement::RESULT_WAIT);
    // The verdict comes after all payouts and waits, and these lines run without a suspension, so
    // round_end_done is never seen with an old round_won.
    round.round_game_over = false;
    round.round_end_done = true;
    round.round_won = true;
    AchievementManager::get().on_round_reached(counters.level_number + 2);
}

engine::Task<> GameManager::settle_loss() {
    if (counters.level_number == 0) AchievementManager::get().unlock_achievement("lose_round_1");
    Vec2 heart = player_info.get_lose_hp_position() + Vec2{0.0f, -20.0f};
    // Returns true when the run is over. Only a player who can go on gets the consolation money,
    // whose amount depends on the level.
    if (player_info.lose_hp()) {
        round.round_game_over = true;
        round.selected_ball.reset();
        round.selected_ball_item.reset();
        Global::get().hover.clear_hovered_item();
    } else {
        int64_t consolation = RoundSettlement::loss_payment(counters.level_number);
        player_info.gain_money(consolation, false, "lose");
        scoring.display_money(consolation, heart, 2.0, true, "UI_POPUP_LOSE");
        TutorialManager::get().check_specific("lose-round-1");
    }
    co_await engine::wait(RoundSettlement::RESULT_WAIT);
    // round_completed is not set on this path, and go_shop() raises the level only when it is.
    round.round_end_done = true;
    round.round_won = false;
}

void GameManager::_on_round_end() {
    counters.winstreak = round.round_won ? counters.winstreak + 1 : 0;
    AchievementManager& achievements = AchievementManager::get();
    achievements.track_stat_if_bigger("MAX-SCORE", round.score_this_round);
    achievements.track_stat_if_bigger("MAX-MONEY-EARNED", counters.money_earned);
    achievements.track_stat_if_bigger("MAX-MONEY-HELD", player_info.money);
    achievements.track_stat_if_bigger("MAX-ROUND", counters.level_number + 2);
    // Adds the net change in money over the round, unlike the records above, which only keep their
    // highest value.
    achievements.track_stat("TOTAL-MONEY-EARNED", player_info.money - round.money_last_round);
    SaveManager::get().save_data();
    round_recorded.emit();
}

void GameManager::go_round_end() {
    // Score and money are the values stored during settlement. The level is still that of the
    // round just played, because go_shop() has not run yet.
    UIManager::get().open_round_over({.won = round.round_won,
                                      .score = round.score_this_round,
                                      .required_score = scoring.get_required_score(),
                                      .extra_money = round.extra_money_earned,
                                      .level = counters.level_number,
                                      .hp = player_info.hp,
                                      .max_hp = counters.get_max_hp()},
                                     0.075);
}

void GameManager::daily_round_end() {
    round.round_end_done = false;
    // Booked before the result opens, so its submission finds the played entry.
    RunState state = shop.get_run_state();
    DailyManager::get().mark_daily_played(round.score_this_round, state);
    // The state is moved away here, so this has to stay the last use of it.
    UIManager::get().open_daily_result(std::move(state), round.score_this_round);
}

// --- the end of the run --------------------------------------------------------------------------

void GameManager::send_run_ended(bool won) {
    const Global& global = Global::get();
    AnalyticsManager::Props props{
        {"deck", global.chosen_deck ? global.chosen_deck->id : ""},
        {"diff", global.chosen_difficulty ? global.chosen_difficulty->id : ""},
        {"round", std::to_string(counters.level_number + 1)},
        {"result", won ? "win" : "loss"},
        {"time", std::to_string(static_cast<int64_t>(counters.game_time))},
        {"run_id", counters.run_id}};
    // Picked counts are nested in here, so they are never sent without the seen ones.
    if (!counters.ball_seen_counts.empty()) {
        props["seen"] = RunCounters::joined(counters.ball_seen_counts);
        if (!counters.ball_picked_counts.empty())
            props["picked"] = RunCounters::joined(counters.ball_picked_counts);
    }
    AnalyticsManager::get().track_and_flush("run_ended", props);
}

void GameManager::win_game() {
    const Global& global = Global::get();
    std::string deck = global.chosen_deck ? global.chosen_deck->id : "";
    std::string diff = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    AchievementManager& achievements = AchievementManager::get();
    achievements.track_stat("WIN-GAME");
    achievements.track_stat("WIN-DECK-DIFFICULTY-" + deck + "-" + diff);
    achievements.track_stat("WIN-DECK-" + deck);
    achievements.track_stat("WIN-DIFFICULTY-" + diff);
    achievements.check_steam_deck_win(deck, diff);
    SaveManager& saves = SaveManager::get();
    std::vector<std::string>& won = saves.save.difficulties_completed[deck];
    // The list is a reference into the save, so the addition takes effect there, and a difficulty
    // already beaten with this deck is not entered again.
    if (std::find(won.begin(), won.end(), diff) == won.end()) won.push_back(diff);
    achievements.check_win_achievements();
    if (global.is_special_seed()) achievements.unlock_achievement("zorvel");
    // The saved run is removed before save_data() below, so the removal and the win are written
    // together.
    saves.delete_saved_run();
    UIManager::get().open_game_over(true, shop.get_run_state());
    saves.save_data();
    send_run_ended(true);
    round.game_ended = true;
}

void GameManager::lose_game() {
    send_run_ended(false);
    SaveManager& saves = SaveManager::get();
    saves.delete_saved_run();
    UIManager::get().open_game_over(false, shop.get_run_state());
    saves.save_data();
    round.game_ended = true;
}

// --- leaving the game scene ----------------------------------------------------------------------

void GameManager::go_main_menu() {
    // Effects are cleared before the scene changes. The saved run is left alone here, whereas
    // go_play_again() deletes it.
    EffectManager::get().clear_effects();
    Global::get().scenes.go_to_main_menu();
}

void GameManager::go_play_again() {
    EffectManager::get().clear_effects();
    Global& global = Global::get();
    // A daily run keeps its seed, so playing again gives the same one; any other run loses its
    // save and draws a new seed.
    if (!global.is_playing_daily()) {
        SaveManager::get().delete_saved_run();
        // A seed typed in the set-up was for that run only: the next one is drawn and counts.
        global.set_seeded(false);
        global.generate_random_seed();
    }
    // Dropped before the game scene is entered, so that no state chosen for the earlier run is
    // carried into the new one.
    global.chosen_run_state.reset();
    camera.go_to_pos({});
    global.scenes.go_to_game();
}

// --- the shop ------------------------------------------------------------------------------------

void GameManager::go_shop() {
    if (PlayerBall* cue = table_balls.player_ball.get()) cue->go_shop();
    // Has to happen before open_shop() passes the level on. After a loss at level 3 the level
    // stays 3, but rounds_played still grows by one.
    if (round.round_completed) ++counters.level_number;
    ++counters.rounds_played;
    round.game_is_broken = false;
    round.game_broken_clear_done = false;
    round.game_ended = false;
    // Passive slots can be empty, hence the check on each.
    for (const BallItemPtr& passive : player_info.passives)
        if (passive) passive->clear_copy_id();
    open_shop(round.round_completed);
}

void GameManager::open_shop(bool is_win) {
    // Comes before shop.open_shop(), so listeners registered during the opening are kept.
    events.clear_all_listeners();
    table.get_graveyard()->clear();
    for (Ball* ball : TableBalls::live(table_balls.balls)) ball->reset_item();
    round.in_shop = true;
    camera.move(shop.get_camera_target());
    // Selection and hover are dropped before the shop opens, so neither still points at an item
    // from the table.
    round.selected_ball.reset();
    round.selected_ball_item.reset();
    Global::get().hover.clear_hovered_item();
    shop.open_shop(counters.level_number, is_win);
    play_sound("slide");
    UIManager::get().suppress(0.5);
}

void GameManager::leave_shop() {
    round.in_shop = false;
    camera.move({});
    shop.close_shop();
    // By now the shop is closed, and its balls must not go on reacting to events in the next
    // round.
    events.deregister_shop_balls();
    play_sound("slide");
    UIManager::get().suppress(0.5);
}

}  // namespace game

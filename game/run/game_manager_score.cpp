// Score, shots and money; settling a round, the way to the shop and back, and the end of a run.

#include "game/run/game_manager.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "game/events/event_manager.h"
#include "game/run/player_info.h"
#include "game/run/round_settlement.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/services/tutorial_manager.h"
#include "game/services/ui_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/score_display.h"

namespace game {

using engine::Vec2;

namespace {

// Points enter through add_score(), which refuses them outside a running round, clamps a runaway
// total and raises the scoring events; remove_score() takes them out again and doubles as the test
// for passing a round. round_end_stuff() is a coroutine that settles a finished round: it records
// the score, then pays out in _settle_win() or takes a heart in _settle_loss(), leaving the
// verdict in round_won, round_game_over and round_end_done. _on_round_end() books that verdict,
// and go_shop() raises the level and clears the flags that add_score() latched. The flags in_shop,
// round_ended and game_is_broken gate both scoring and shooting.
AchievementManager* achievements() {
    return AchievementManager::get_if();
}

const engine::Color SCORE_LOOK = engine::Color::black();
const engine::Color MONEY_LOOK = *engine::Color::from_hex("#ffefd5");

}  // namespace

// --- score
// -----------------------------------------------------------------------------------------

int64_t GameManager::get_required_score() const {
    const Global& global = Global::get();
    std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    // A daily run passes no cue, so its required score cannot depend on the cue that happens to be
    // chosen.
    const CueResource* cue = is_daily() ? nullptr : global.chosen_cue.get();
    return global.get_required_score_from_diff_id(level_number, diff_id, cue);
}

// The limit that game_broken() applies on both sides of zero: ten times the target, but at least
// 100. A target of 300 gives 3000, while a target of 5 gives 100 instead of 50. A daily run
// multiplies its diamond target rather than the usual one.
int64_t GameManager::get_max_score() const {
    if (is_daily()) {
        const Global& global = Global::get();
        std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
        return std::max<int64_t>(
            10 * global.get_daily_diamond_required_score(level_number, diff_id), 100);
    }
    return std::max<int64_t>(10 * get_required_score(), 100);
}

// Despite reading like a query, this latches game_is_broken. Once the score has passed the cap in
// either direction it stays true even if the score falls back, and go_shop() clears it. Landing
// exactly on the cap does not count: with a cap of 3000, 3001 and -3001 break the game and 3000
// does not.
bool GameManager::game_broken() {
    if (game_is_broken) return true;
    int64_t cap = get_max_score();
    if (score > cap || score < -cap) game_is_broken = true;
    return game_is_broken;
}

// The amount may be negative, and zero is dropped without any display or event. is_final holds
// back only the SCORE event, while chains set to false holds back REACH-SCORE as well.
// ignore_round_end lifts just the round_ended check; a broken game or an open shop still refuses
// the points.
void GameManager::add_score(int64_t amount, Vec2 location, bool is_final, bool display,
                            Ball* source_ball, bool chains, bool ignore_round_end) {
    if (game_is_broken || (round_ended && !ignore_round_end) || in_shop || amount == 0) return;
    const int64_t previous = score;
    score += amount;

    // The call to game_broken() sets the flag during this very addition, so this one still runs to
    // its end and later ones return at the top. game_broken_clear_done keeps the payout to once
    // until go_shop() resets it.
    if (game_broken() && !game_broken_clear_done) {
        game_broken_clear_done = true;
        clear_wisps();
        int64_t cap = get_max_score();
        if (score > 0) {
            player_info->gain_money(SCORE_CAP_PAYOUT);
            table->update_money(player_info->money);
            display_money(SCORE_CAP_PAYOUT, table->get_score_position(), 2.0, true,
                          "UI_POPUP_MAX_SCORE");
            score = cap;
            spawn_effect("score_reached", table->get_score_position());
        } else {
            score = -cap;
        }
        // Using up the shots also means that _settle_win() finds none left to turn into coins.
        shots_info->deplete();
    }

    table->flash_score();
    // Tracked after the clamp above, so the stat gets the cap and not the raw sum that overshot
    // it.
    if (AchievementManager* a = achievements()) a->track_round_stat_if_bigger("ROUND_SCORE", score);
    table->update_score_display(score, get_required_score());
    if (!is_final && chains) events->run_event("SCORE", amount, source_ball);
    if (display) display_score(amount, location);
    const int64_t required = get_required_score();
    // Fires on the crossing, not on every score above the target. With a target of 300, going from
    // 280 to 330 triggers it and going on to 350 does not. If the score is taken below the target
    // again, the next crossing counts anew.
    if (score >= required && previous < required) {
        spawn_effect("score_reached", table->get_score_position());
        if (chains) events->run_event("REACH-SCORE");
    }
}

// All or nothing: a score that is too low is left as it was and false is returned, while an exact
// match succeeds and leaves zero. round_end_stuff() relies on this to test and charge the target
// in one call.
bool GameManager::remove_score(int64_t amount) {
    if (score < amount) return false;
    score -= amount;
    table->update_score_display(score, get_required_score());
    return true;
}

// Overwrites the score directly, with none of the gates, cap handling or events of add_score().
void GameManager::set_score(int64_t amount) {
    score = amount;
    table->update_score_display(score, get_required_score());
}

void GameManager::display_score(int64_t amount, Vec2 location) {
    // When no popup can be spawned, the sounds, the pitch and the combo timer are skipped too, so
    // a flood of scores does not push the pitch up unheard.
    if (!ScoreDisplay::can_spawn()) return;
    ScoreDisplay& number = add_child<ScoreDisplay>();
    number.set_position(location);
    number.setup_display(amount, "", 2.0, false, SCORE_LOOK);
    // Each popup shown while score_combo_time is above zero sounds 0.1 higher than the last, 1.0,
    // 1.1, 1.2 and so on up to MAX_SCORE_PITCH. Once the time has run out, the next starts again
    // at 1.0.
    pitch_score = score_combo_time > 0.0 ? std::min(pitch_score + 0.1, MAX_SCORE_PITCH) : 1.0;
    play_sound("score", static_cast<float>(pitch_score));
    play_sound("score_base");
    score_combo_time = SCORE_COMBO_TIME;
}

// Unlike display_score() this does not ask whether a popup may spawn, so the caller gets a live
// number it can keep a handle to, as _show_running_total() does.
ScoreDisplay& GameManager::display_money(int64_t amount, Vec2 location, double scale_mod,
                                         bool vertical, const std::string& extra_text) {
    ScoreDisplay& number = add_child<ScoreDisplay>();
    number.set_position(location);
    number.setup_display(amount, extra_text, scale_mod, vertical, MONEY_LOOK, "€");
    return number;
}

// Reuses the popup while the handle still finds it and opens a new one otherwise, storing it in
// the caller's handle. Location, orientation and caption therefore matter only when a popup is
// created; a live one just gets the new total.
void GameManager::_show_running_total(engine::Handle<ScoreDisplay>& number, int64_t total,
                                      Vec2 location, bool vertical, const std::string& caption) {
    if (ScoreDisplay* shown = number.get())
        shown->redisplay(total, "€");
    else
        number = &display_money(total, location, 1.5, vertical, caption);
}

void GameManager::gain_gold(Vec2 pos, int64_t amount, bool vertical, double scale, bool uppitchable,
                            const std::string& source) {
    player_info->gain_money(amount, uppitchable, source);
    table->update_money(player_info->money);
    // The event comes after the money is booked, so a listener that reads the player's money sees
    // the new amount.
    events->run_event("GAIN-MONEY", amount);
    display_money(amount, pos + Vec2{0.0f, 35.0f}, scale, vertical);
}

void GameManager::score_event(int64_t pocketed_score, Vec2 pos, Pocket* /*pocket*/, Ball* ball) {
    add_score(pocketed_score, pos, false, true, ball);
}

// Counts and announces a pocketed ball but adds no points itself: pocketed_score goes only to the
// achievements, and score_event() is what passes points to add_score(). pocket may be null, in
// which case the effects appear at the ball.
void GameManager::ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket,
                                int64_t pocketed_score) {
    ++balls_pocketed;
    AchievementManager* a = achievements();
    if (a) {
        a->track_round_stat_if_bigger("ROUND_POCKETED", balls_pocketed);
        a->on_ball_pocketed(item, pocketed_score);
    }
    // Counts for the current shot only; shoot() sets it back to zero.
    ++ach_data_pocketed_balls_single_shot_count;
    if (a)
        a->track_stat_if_bigger("STAT_BALLS_POCKETED_SINGLE_SHOT",
                                ach_data_pocketed_balls_single_shot_count);
    // In a broken game the ball has been counted above, but it sets off no effects, events or
    // tutorials.
    if (game_broken()) return;
    Vec2 at = pocket ? pocket->position : ball.position();
    spawn_effect("shockwave", at);
    // Listeners to POCKET-ANOTHER may destroy the ball. The handle is checked again afterwards, so
    // that POCKET is not run on a ball that is gone, and the position was copied beforehand for
    // the tutorials.
    engine::Handle<Ball> self(&ball);
    events->run_event("POCKET-ANOTHER", &ball, static_cast<engine::Object*>(pocket));
    if (Ball* still = self.get())
        events->run_event_on_ball("POCKET", *still, static_cast<engine::Object*>(pocket));
    if (TutorialManager* tutorials = TutorialManager::get_if()) {
        tutorials->check_specific("pocket-1", at);
        // go_shop() raises rounds_played, so this needs two earlier visits to the shop.
        if (rounds_played >= 2) tutorials->check_specific("pocket-mult", at);
    }
}

// --- shots
// ------------------------------------------------------------------------------------------

bool GameManager::can_shoot() const {
    return !in_shop && !game_is_broken && !round_ended;
}

// Does not check can_shoot(); that is up to the caller. The shot is spent before SHOOT is raised,
// so a listener that asks for the shots left gets the count without this one.
void GameManager::shoot(Vec2 impulse) {
    if (Ball* selected = selected_ball.get(); selected && selected_ball_item)
        unselect_ball(*selected, *selected_ball_item);
    shots_info->spend_shot();
    events->run_event("SHOOT", impulse);
    ach_data_pocketed_balls_single_shot_count = 0;
    balls_moving_time = 0.0;
}

bool GameManager::has_shots() const {
    return shots_info->has_shots();
}

int GameManager::get_shots_left() const {
    return shots_info->get_count();
}

void GameManager::gain_shots(int amount) {
    for (int i = 0; i < amount; ++i) shots_info->gain_shot();
}

void GameManager::lose_shots(int amount) {
    for (int i = 0; i < amount; ++i) shots_info->spend_shot();
}

// --- money and hearts
// -------------------------------------------------------------------------------

void GameManager::heal(int /*amount*/) {
    player_info->gain_hp();
    update_hp(player_info->hp);
}

// Refreshes one view only, the shop while it is open and the table otherwise.
void GameManager::update_hp(int amount) {
    if (in_shop)
        shop->update_hp(amount);
    else if (table)
        table->update_hp(amount, get_max_hp());
}

bool GameManager::try_buy(int64_t price, bool /*unused*/) {
    // The shop's money display is refreshed whether or not the purchase went through; the return
    // value tells which.
    bool bought = player_info->try_buy(price);
    shop->update_money();
    return bought;
}

void GameManager::set_player_build(int index, BallItemPtr item) {
    player_info->set_build(index, std::move(item));
}

// --- settling the round
// -----------------------------------------------------------------------------

int64_t GameManager::get_round_win_reward() {
    return RoundSettlement::ROUND_WIN_REWARD;
}

engine::Task<> GameManager::round_end_stuff() {
    Global& global = Global::get();
    // Must come before the score is recorded and compared, since the balls left can lift a round
    // over its target.
    if (global.chosen_cue && global.chosen_cue->id == RoundSettlement::END_ROUND_CUE)
        co_await _score_balls_left();
    // Recorded before the target is deducted. With a score of 340 and a target of 300 this keeps
    // 340, while score itself drops to 40 and is what _settle_win() has left for bonus coins.
    score_this_round = score;
    // A daily run ends with its score alone: no target is charged, no money is paid, no heart is
    // lost and round_won is not touched.
    if (is_daily()) {
        round_end_done = true;
        co_return;
    }
    // A creative run counts as won whatever the score, after a short pause and without any payout.
    if (global.creative_run) {
        co_await engine::wait(0.5);
        round_game_over = false;
        round_won = true;
        extra_money_earned = player_info->money - money_last_round;
        round_end_done = true;
        co_return;
    }
    // Test and payment in one: on success the target is already gone from the score, on failure
    // the score is intact.
    if (remove_score(get_required_score()))
        co_await _settle_win();
    else
        co_await _settle_loss();
    extra_money_earned = player_info->money - money_last_round;
}

engine::Task<> GameManager::_score_balls_left() {
    // The cue that ends a round by counting what is left: each ball still on the table adds its
    // score, as a final score that raises nothing, one after the other.
    std::vector<engine::Handle<Ball>> left = active_balls_include_untargetable;
    // Remembers whether a ball was counted, so that an empty table does not cost the closing
    // pause.
    bool any = false;
    for (const engine::Handle<Ball>& handle : left) {
        // The list is a copy and each handle is looked up anew, because balls can vanish during
        // the wait between two of them.
        Ball* ball = handle.get();
        if (!ball || !ball->alive || !ball->ball_item || !ball->ball_item->data ||
            !ball->ball_item->data->has_card)
            continue;
        // ignore_round_end is needed because add_score() drops points once round_ended is set.
        add_score(ball->get_score(), ball->position(), /*is_final=*/true, /*display=*/true, ball,
                  /*chains=*/false, /*ignore_round_end=*/true);
        ball->flash();
        any = true;
        co_await engine::wait(RoundSettlement::END_ROUND_BALL_WAIT);
    }
    if (any) co_await engine::wait(RoundSettlement::END_ROUND_AFTER_WAIT);
}

engine::Task<> GameManager::_settle_win() {
    if (lost_before_round_end) {
        lost_before_round_end = false;
        if (AchievementManager* a = achievements()) a->check_win_after_round_end();
    }
    // go_shop() reads this flag to decide whether the level goes up.
    round_completed = true;
    player_info->gain_money(RoundSettlement::ROUND_WIN_REWARD, false, "win");
    table->flash_score();
    table->update_money(player_info->money);
    display_money(RoundSettlement::ROUND_WIN_REWARD, table->get_score_position(), 2.0, true,
                  "UI_POPUP_WIN");
    co_await engine::wait(RoundSettlement::WIN_REWARD_WAIT);

    // Bonus coins: the k-th coin costs k points, paid in growing batches.
    BonusCoinBatches batches;
    int64_t bonus_total = 0;
    // The score is read afresh on each pass, after the previous batch was deducted. The result of
    // remove_score() is not looked at, so next() must offer only batches that the remaining score
    // can pay for.
    while (std::optional<BonusCoinBatches::Batch> batch = batches.next(score)) {
        remove_score(batch->cost);
        bonus_total += batch->coins;
        player_info->gain_money(batch->coins, true);
        table->update_money(player_info->money);
        table->flash_score();
        _show_running_total(bonus_display_money_panel, bonus_total, table->get_score_position(),
                            true, "UI_POPUP_BONUS");
        co_await engine::wait(batch->wait);
        if (!batches.can_continue(score)) break;
    }
    // This handle is a member and outlives the coroutine. Clearing it makes the next round's bonus
    // open its own popup instead of continuing this one.
    bonus_display_money_panel.reset();

    int extra_shots = 0;
    engine::Handle<ScoreDisplay> extra_shots_number;
    // Each unused shot becomes one coin, so three shots left pay 3. The loop ends only because
    // spend_shot() lowers the count that has_shots() reads.
    while (shots_info->has_shots()) {
        shots_info->spend_shot(true);
        ++extra_shots;
        _show_running_total(extra_shots_number, extra_shots, shots_info->position, false,
                            "UI_POPUP_EXTRA_SHOTS");
        player_info->gain_money(1, false, "extra_shots");
        table->update_money(player_info->money);
        co_await engine::wait(RoundSettlement::SHOT_COIN_WAIT);
    }
    co_await engine::wait(RoundSettlement::RESULT_WAIT);
    // Set after the last payout and wait, with no suspension between these lines, so code that
    // waits for round_end_done finds the whole verdict in place.
    round_game_over = false;
    round_end_done = true;
    round_won = true;
    // level_number starts at 0 and go_shop() has not raised it yet, so the round now reached is
    // two higher: winning level 0 reaches round 2.
    if (AchievementManager* a = achievements()) a->on_round_reached(level_number + 2);
}

engine::Task<> GameManager::_settle_loss() {
    if (level_number == 0)
        if (AchievementManager* a = achievements()) a->unlock_achievement("lose_round_1");
    // Taken before lose_hp() changes the hearts, and used below only if the run goes on.
    Vec2 heart = player_info->get_lose_hp_position() + Vec2{0.0f, -20.0f};
    // True means the run is over. The selection and the hovered item are then dropped, and no
    // consolation money is paid.
    if (player_info->lose_hp()) {
        round_game_over = true;
        selected_ball.reset();
        selected_ball_item.reset();
        Global::get().clear_hovered_item();
    } else {
        int64_t consolation = RoundSettlement::loss_payment(level_number);
        player_info->gain_money(consolation, false, "lose");
        table->update_money(player_info->money);
        display_money(consolation, heart, 2.0, true, "UI_POPUP_LOSE");
        if (TutorialManager* tutorials = TutorialManager::get_if())
            tutorials->check_specific("lose-round-1");
    }
    co_await engine::wait(RoundSettlement::RESULT_WAIT);
    round_end_done = true;
    round_won = false;
}

void GameManager::_on_round_end() {
    // A single lost round sets the streak back to zero.
    winstreak = round_won ? winstreak + 1 : 0;
    if (AchievementManager* a = achievements()) {
        a->track_stat_if_bigger("MAX-SCORE", score_this_round);
        a->track_stat_if_bigger("MAX-MONEY-EARNED", money_earned);
        a->track_stat_if_bigger("MAX-MONEY-HELD", player_info->money);
        a->track_stat_if_bigger("MAX-ROUND", level_number + 2);
        a->track_stat("TOTAL-MONEY-EARNED", player_info->money - money_last_round);
    }
    // Saving follows the stats and the winstreak, and round_recorded is emitted last, so its
    // listeners run after the round has been booked.
    if (SaveManager* saves = SaveManager::get_if()) saves->save_data();
    round_recorded.emit();
}

void GameManager::go_round_end() {
    if (UIManager* ui = UIManager::get_if()) ui->open_round_over(round_won, 0.075);
}

void GameManager::daily_round_end() {
    round_end_done = false;
    if (UIManager* ui = UIManager::get_if()) ui->open_daily_result();
}

void GameManager::_send_run_ended(bool won) {
    AnalyticsManager* analytics = AnalyticsManager::get_if();
    if (!analytics) return;
    const Global& global = Global::get();
    AnalyticsManager::Props props{
        {"deck", global.chosen_deck ? global.chosen_deck->id : ""},
        {"diff", global.chosen_difficulty ? global.chosen_difficulty->id : ""},
        {"round", std::to_string(level_number + 1)},
        {"result", won ? "win" : "loss"},
        {"time", std::to_string(static_cast<int64_t>(game_time))},
        {"run_id", run_id}};
    // Joins the counts as id:count pairs with commas between them, such as a:2,b:1, in the order
    // in which the ids were first met.
    auto joined = [](const std::vector<std::pair<std::string, int>>& counts) {
        std::string text;
        for (const auto& [id, count] : counts)
            text += (text.empty() ? "" : ",") + id + ":" + std::to_string(count);
        return text;
    };
    // Picked balls are sent only along with seen ones; with nothing seen, neither property is
    // present.
    if (!ball_seen_counts.empty()) {
        props["seen"] = joined(ball_seen_counts);
        if (!ball_picked_counts.empty()) props["picked"] = joined(ball_picked_counts);
    }
    analytics->track_and_flush("run_ended", props);
}

void GameManager::win_game() {
    const Global& global = Global::get();
    std::string deck = global.chosen_deck ? global.chosen_deck->id : "";
    std::string diff = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    if (AchievementManager* a = achievements()) {
        a->track_stat("WIN-GAME");
        a->track_stat("WIN-DECK-DIFFICULTY-" + deck + "-" + diff);
        a->track_stat("WIN-DECK-" + deck);
        a->track_stat("WIN-DIFFICULTY-" + diff);
        a->check_steam_deck_win(deck, diff);
    }
    SaveManager* saves = SaveManager::get_if();
    if (saves) {
        // Indexing creates the list for a deck that has not won before. The search keeps each
        // difficulty in it once, however often it is beaten.
        std::vector<std::string>& won = saves->save.difficulties_completed[deck];
        if (std::find(won.begin(), won.end(), diff) == won.end()) won.push_back(diff);
    }
    // Checked after the new difficulty has been added to the save, so that this win is already
    // part of it.
    if (AchievementManager* a = achievements()) {
        a->check_win_achievements();
        if (global.is_special_seed()) a->unlock_achievement("zorvel");
    }
    if (saves) saves->delete_saved_run();
    if (UIManager* ui = UIManager::get_if()) ui->open_game_over(true);
    // Written after the saved run was deleted and the win was added, so one save carries both.
    if (saves) saves->save_data();
    _send_run_ended(true);
    game_ended = true;
}

void GameManager::lose_game() {
    _send_run_ended(false);
    SaveManager* saves = SaveManager::get_if();
    if (saves) saves->delete_saved_run();
    if (UIManager* ui = UIManager::get_if()) ui->open_game_over(false);
    if (saves) saves->save_data();
    game_ended = true;
}

// An id that occurs twice in one item's list is counted twice. A plain vector with a linear search
// keeps the ids in order of first appearance.
void GameManager::_track_ids(std::vector<std::pair<std::string, int>>& counts,
                             const BallItem& item) {
    for (const std::string& id : item.get_id_list()) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&id](const auto& entry) { return entry.first == id; });
        if (it == counts.end())
            counts.emplace_back(id, 1);
        else
            ++it->second;
    }
}

void GameManager::track_ball_seen(const BallItem& item) {
    _track_ids(ball_seen_counts, item);
}

void GameManager::track_ball_picked(const BallItem& item) {
    _track_ids(ball_picked_counts, item);
}

// --- the shop
// ---------------------------------------------------------------------------------------

void GameManager::go_shop() {
    if (PlayerBall* cue = player_ball.get()) cue->go_shop();
    // Raised only after a won round, so a lost one is played again at the same level, while
    // rounds_played grows either way. This has to precede open_shop(), which hands level_number to
    // the shop.
    if (round_completed) ++level_number;
    ++rounds_played;
    // Clearing both flags lets add_score() accept points again and lets the cap payout happen once
    // more.
    game_is_broken = false;
    game_broken_clear_done = false;
    game_ended = false;
    for (const BallItemPtr& passive : player_info->passives)
        if (passive) passive->clear_copy_id();
    open_shop(round_completed);
}

void GameManager::open_shop(bool is_win) {
    // Listeners go first; clearing them after shop->open_shop() would also wipe whatever was
    // registered while the shop opened.
    events->clear_all_listeners();
    if (PocketedBallRow* row = get_graveyard()) row->clear();
    for (Ball* ball : _live(balls)) ball->reset_item();
    // From here on add_score() and can_shoot() refuse, and update_hp() goes to the shop instead of
    // the table.
    in_shop = true;
    if (camera) camera->move(shop->get_camera_target());
    selected_ball.reset();
    selected_ball_item.reset();
    Global::get().clear_hovered_item();
    shop->open_shop(level_number, is_win);
    play_sound("slide");
    if (UIManager* ui = UIManager::get_if()) ui->supress(0.5);
}

void GameManager::leave_shop() {
    in_shop = false;
    if (camera) camera->move({});
    shop->close_shop();
    // Drops only the listeners of the shop's balls, where open_shop() clears them all.
    events->deregister_shop_balls();
    play_sound("slide");
    if (UIManager* ui = UIManager::get_if()) ui->supress(0.5);
}

}  // namespace game

// The round: its start, the per-frame driver, the end of a round and the end-round button.

#include "game/run/game_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/i18n/translation_server.h"
#include "game/events/event_manager.h"
#include "game/run/player_info.h"
#include "game/run/round_settlement.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/floating_ui.h"
#include "game/ui/tutorial_manager.h"

namespace game {

using engine::Vec2;

// Sets a round up, drives it frame by frame and notices when it is over. play_new_round is a
// coroutine that waits for the camera and the rack while process keeps running, so the flags in
// `round` tell process how far things stand. check_round_end sets round_ended, the next frame
// starts the settlement once, and round_end_done then leads to the shop, the win or the loss. The
// steps talk only through those flags, so their order within process decides which frame reacts.
engine::Task<> GameManager::play_new_round() {
    Global& global = Global::get();
    round.start_round();
    _show_end_round(false);
    AchievementManager::get().reset_round_stats();

    leave_shop();

    // Levels count from 0 while the player sees them from 1, so level 0 is shown as round 1.
    const int level = counters.level_number;
    shots_info.reset(level, counters.get_shots_modifier());
    _show_end_round(false);
    for (Pocket* pocket : spawner.pockets) pocket->reset_status();
    table.get_graveyard()->clear();
    table.reset_table_stuff();
    table.update_round_text(engine::TranslationServer::get().translate("UI_ROUND") + " " +
                            std::to_string(level + 1));
    table.update_hp(player_info.hp, counters.get_max_hp(), /*instant=*/true);
    const int64_t required = scoring.get_required_score();
    if (counters.is_daily()) {
        std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
        table.update_score_daily_targets(global.get_daily_thresholds_from_diff_id(level, diff_id));
    } else {
        table.update_score_target(required);
    }
    scoring.set_score(0);

    spawner.clear_table();
    // With a target round of 8 this holds at level 7, the last round before the run is won.
    if (level + 1 == counters.get_target_round() && !counters.is_daily() && !global.creative_run())
        spawn_effect("final_round", {});
    spawner.setup_cursed_balls();

    co_await camera.wait_for_move();
    spawner.cursed_ball_popup();
    co_await spawner.setup_balls();
    if (counters.level_number > 0) co_await engine::wait_unpaused(LATER_ROUND_START_WAIT);

    // The round's first events wait until the rack is set up, so balls placed by setup_balls are
    // there when they run.
    events.run_event(event::ROUND_START);
    events.run_event(event::SPAWN, {.source = "", .side = -1});
    events.run_event(event::SCORE_CHANGE, {.amount = 0});

    TutorialManager& tutorials = TutorialManager::get();
    tutorials.check_specific("intro-1");
    if (counters.level_number >= 1) tutorials.check_specific("shots-1");
    table_balls.energy_balls.clear();
    round.ach_data_pocketed_balls_single_shot_count = 0;
}

void GameManager::process(double delta) {
    if (round.game_ended) return;
    counters.game_time += delta;
    floating_ui.show_time(counters.game_time);
    // The lists are refreshed before the rest of the frame reads them, as the lock count, the
    // round-end check and the chaos step below all do.
    table_balls.refresh_ball_lists();
    table_balls.gaia_count = table_balls.refresh_gaia();
    if (AchievementManager& achievements = AchievementManager::get();
        achievements.take_lock_check()) {
        const std::vector<Ball*> active = table_balls.get_active_balls();
        achievements.track_stat_if_bigger(
            "LOCKED_BALLS", std::count_if(active.begin(), active.end(),
                                          [](Ball* ball) { return ball->is_locked(); }));
    }
    scoring.count_down_combo(delta);

    // The flag is raised before the task starts, so the settlement begins once although
    // round_ended stays true for many frames.
    if (round.round_ended && !round.round_end_stuff_happened) {
        round.round_end_stuff_happened = true;
        (void)round_end_stuff();
    }
    if (round.round_end_done) {
        _on_round_end();
        if (counters.is_daily()) {
            daily_round_end();
        } else {
            switch (RoundSettlement::outcome(round.round_won, round.round_game_over,
                                             counters.level_number, counters.get_target_round())) {
                case RoundSettlement::Outcome::RUN_WON:
                    // Cleared before moving on, or the next frame would find the round settled
                    // again and repeat the win. The round-over case does the same.
                    round.round_end_done = false;
                    win_game();
                    break;
                case RoundSettlement::Outcome::ROUND_OVER:
                    round.round_end_done = false;
                    go_round_end();
                    break;
                case RoundSettlement::Outcome::RUN_LOST:
                    lose_game();  // `game_ended` stops the driver from the next frame on
                    break;
            }
        }
    }

    check_round_end(delta);
    end_round_button_rule();
    if ((round.round_ended || round.game_broken_clear_done) && round.show_end_round)
        _show_end_round(false);
    do_chaos(delta);
}

// With shots left, the round is held as long as active balls or wisps remain, even at rest. With
// none left, only motion or a wisp holds it. A broken game is never held, so its timer simply runs
// out.
void GameManager::check_round_end(double delta) {
    round.balls_moving = false;
    if (!round.balls_spawned || round.in_shop || round.round_ended) return;

    int shots_left = shots_info.get_count();
    bool held = false;
    if (!round.game_is_broken) {
        if (table_balls.any_active_ball_moving()) round.balls_moving = true;
        if (PlayerBall* cue = table_balls.player_ball.get();
            cue && cue->is_alive() && cue->is_moving())
            round.balls_moving = true;
        bool wisp = Global::get().wisps.has_active_wisp();
        if (shots_left > 0)
            held = wisp || table_balls.has_active_balls();
        else
            held = wisp || round.balls_moving;
    }
    round.balls_moving_time = round.balls_moving ? round.balls_moving_time + delta : 0.0;

    if (held) {
        // Each held frame winds the timer back to a full second, so the table must stay quiet for
        // one unbroken second before the round ends.
        round.endtimer = 1.0;
        return;
    }
    round.endtimer -= delta;
    if (round.endtimer <= 0.0) round_end_event();
}

// round_ended is set before the event runs, so a delay_round_end made by a listener is not
// overwritten. After such a delay the function is entered again, and the trigger flag keeps
// ROUND_END from running twice.
void GameManager::round_end_event() {
    round.round_ended = true;
    if (round.round_end_event_triggered) return;
    // Judged before the event, so points scored by its listeners do not change the answer.
    if (scoring.score < scoring.get_required_score()) round.lost_before_round_end = true;
    events.run_event(event::ROUND_END);
    round.round_end_event_triggered = true;
}

// Only ever lengthens the wait: 3 seconds asked with 0.4 left gives 3, but 0.2 leaves 0.4. A frame
// in which the round is held still sets the timer to 1.
void GameManager::delay_round_end(double amount) {
    round.round_ended = false;
    round.events_blocked = false;
    round.endtimer = std::max(round.endtimer, amount);
}

// Raises the later flags too, so ROUND_END is skipped and process does not start a second
// settlement beside the one begun here.
void GameManager::force_round_end() {
    round.round_ended = true;
    round.events_blocked = true;
    round.round_end_event_triggered = true;
    round.round_end_stuff_happened = true;
    (void)round_end_stuff();
}

void GameManager::debug_round_end(bool win) {
    scoring.score = win ? scoring.get_required_score() : 0;
    force_round_end();
}

// Offers the button once the target is reached and the balls have kept moving for over 10 seconds,
// or when every active ball is locked. A creative run needs no score, and any motion is enough. An
// empty table does not count as all locked.
void GameManager::end_round_button_rule() {
    if (round.round_ended || round.show_end_round || round.game_broken_clear_done) return;
    const bool creative = Global::get().creative_run();
    if (!creative && scoring.score < scoring.get_required_score()) return;
    const double threshold = creative ? 0.0 : END_ROUND_BUTTON_MOTION_TIME;
    bool offer = round.balls_moving_time > threshold;
    if (!offer) {
        std::vector<Ball*> active = table_balls.get_active_balls();
        offer = !active.empty() &&
                std::all_of(active.begin(), active.end(), [](Ball* b) { return b->is_locked(); });
    }
    if (offer) {
        round.show_end_round = true;
        _show_end_round(true);
    }
}

void GameManager::_show_end_round(bool show) {
    if (show)
        table.show_end_round();
    else
        table.hide_end_round();
    end_round_button_changed.emit(show);
}

// Adds at most one ball per frame, and only once the timer is below zero. With frames of 0.02 s,
// 0.05 falls to 0.03, 0.01 and -0.01, and the fourth frame spawns.
void GameManager::do_chaos(double delta) {
    if (!round.is_chaos || round.game_is_broken || round.in_shop || !round.balls_spawned) return;
    if (round.chaos_t >= 0.0) {
        round.chaos_t -= delta;
        return;
    }
    BallDatabase& database = BallDatabase::get();
    BallDatabase::BallDraw draw;
    draw.required_sets = shop.get_sets_offered();
    // The spawn may yield no ball, and then there is nothing to give a second side. The wisp below
    // is still sent if other balls are active.
    if (Ball* ball = spawner.spawn({.data = database.get_random_ball(draw)})) {
        if (BallResourcePtr second = database.get_random_ball(draw))
            ball->set_data(second, false, 1);
    }
    std::vector<Ball*> active = table_balls.get_active_balls();
    if (!active.empty()) {
        Ball* target =
            active[engine::Random::shared().randi_below(static_cast<uint32_t>(active.size()))];
        // From the table centre, the origin of table coordinates.
        buffs.send_wisp({.ball = target}, engine::Vec2{}, {.do_shoot = true});
    }
    round.chaos_t = CHAOS_STEP;
}

}  // namespace game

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
#include "game/services/tutorial_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/energy_ball.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/floating_ui.h"

namespace game {

using engine::Vec2;

engine::Task<> GameManager::play_new_round() {
    Global& global = Global::get();
    lost_before_round_end = false;
    balls_spawned = false;
    round_end_event_triggered = false;
    round_ended = false;
    events_blocked = false;
    show_end_round = false;
    _show_end_round(false);
    round_end_stuff_happened = false;
    game_is_broken = false;
    game_ended = false;
    game_broken_clear_done = false;
    round_completed = false;
    candles_pocketed = 0;
    balls_pocketed = 0;
    if (AchievementManager* achievements = AchievementManager::get_if())
        achievements->reset_round_stats();
    ritual_strength = 0;

    leave_shop();

    shots_info->reset(level_number, get_shots_modifier());
    table->update_money(player_info->money);
    _show_end_round(false);
    for (Pocket* pocket : pockets) pocket->reset_status();
    if (PocketedBallRow* row = get_graveyard()) row->clear();
    set_score(0);
    table->update_round_text(engine::TranslationServer::get().translate("UI_ROUND") + " " +
                             std::to_string(level_number + 1));
    table->update_hp(player_info->hp, get_max_hp(), /*instant=*/true);
    if (is_daily()) {
        std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
        table->update_score_daily_targets(
            global.get_daily_thresholds_from_diff_id(level_number, diff_id));
    } else {
        table->update_score_target(get_required_score());
    }
    table->update_score_display(0, get_required_score());

    clear_table();
    if (level_number + 1 == get_target_round() && !is_daily() && !global.creative_run)
        spawn_effect("final_round", {});
    setup_cursed_balls();

    engine::Handle<engine::Node> self(this);
    if (camera) co_await camera->wait_for_move();
    cursed_ball_popup();
    co_await setup_balls();
    if (level_number > 0) co_await engine::wait_unpaused(LATER_ROUND_START_WAIT);

    events->run_event("ROUND-START");
    events->run_event("SPAWN", std::string(), -1);
    events->run_event("SCORE-CHANGE", int64_t{0});

    if (TutorialManager* tutorials = TutorialManager::get_if()) {
        tutorials->check_specific("intro-1");
        if (level_number >= 1) tutorials->check_specific("shots-1");
    }
    energy_balls.clear();
    ach_data_pocketed_balls_single_shot_count = 0;
}

void GameManager::process(double delta) {
    if (game_ended) return;
    game_time += delta;
    if (floating_ui) floating_ui->show_time(game_time);
    refresh_ball_lists();
    gaia_count = count_gaia();
    if (score_combo_time > 0.0) score_combo_time -= delta;

    if (round_ended && !round_end_stuff_happened) {
        round_end_stuff_happened = true;
        (void)round_end_stuff();
    }
    if (round_end_done) {
        _on_round_end();
        if (is_daily()) {
            daily_round_end();
        } else {
            switch (RoundSettlement::outcome(round_won, round_game_over, level_number,
                                             get_target_round())) {
                case RoundSettlement::Outcome::RUN_WON:
                    round_end_done = false;
                    win_game();
                    break;
                case RoundSettlement::Outcome::ROUND_OVER:
                    round_end_done = false;
                    go_round_end();
                    break;
                case RoundSettlement::Outcome::RUN_LOST:
                    lose_game();  // `game_ended` stops the driver from the next frame on
                    break;
            }
        }
    }

    check_round_end(delta);
    _end_round_button_rule();
    if ((round_ended || game_broken_clear_done) && show_end_round) _show_end_round(false);
    _do_chaos(delta);
}

void GameManager::check_round_end(double delta) {
    balls_moving = false;
    if (!balls_spawned || in_shop || round_ended) return;

    int shots_left = shots_info->get_count();
    bool held = false;
    if (!game_is_broken) {
        for (Ball* ball : get_active_balls_include_untargetable())
            if (ball->is_moving()) balls_moving = true;
        if (PlayerBall* cue = player_ball.get(); cue && cue->is_alive() && cue->is_moving())
            balls_moving = true;
        bool wisp = Global::get().has_active_wisp();
        if (shots_left > 0)
            held = wisp || !get_active_balls().empty();
        else
            held = wisp || balls_moving;
    }
    balls_moving_time = balls_moving ? balls_moving_time + delta : 0.0;

    if (held) {
        endtimer = 1.0;
        return;
    }
    endtimer -= delta;
    if (endtimer <= 0.0) round_end_event();
}

void GameManager::round_end_event() {
    round_ended = true;
    if (round_end_event_triggered) return;
    if (score < get_required_score()) lost_before_round_end = true;
    events->run_event("ROUND-END");
    round_end_event_triggered = true;
}

void GameManager::delay_round_end(double amount) {
    round_ended = false;
    events_blocked = false;
    endtimer = std::max(endtimer, amount);
}

void GameManager::force_round_end() {
    round_ended = true;
    events_blocked = true;
    round_end_event_triggered = true;
    round_end_stuff_happened = true;
    (void)round_end_stuff();
}

void GameManager::debug_round_end(bool win) {
    score = win ? get_required_score() : 0;
    force_round_end();
}

void GameManager::_end_round_button_rule() {
    if (round_ended || show_end_round || game_broken_clear_done) return;
    const bool creative = Global::get().creative_run;
    if (!creative && score < get_required_score()) return;
    const double threshold = creative ? 0.0 : END_ROUND_BUTTON_MOTION_TIME;
    bool offer = balls_moving_time > threshold;
    if (!offer) {
        std::vector<Ball*> active = get_active_balls();
        offer = !active.empty() &&
                std::all_of(active.begin(), active.end(), [](Ball* b) { return b->is_locked(); });
    }
    if (offer) {
        show_end_round = true;
        _show_end_round(true);
    }
}

void GameManager::_show_end_round(bool show) {
    end_round_button_changed.emit(show);
}

void GameManager::refresh_ball_lists() {
    std::erase_if(balls, [](const engine::Handle<Ball>& h) {
        Ball* ball = h.get();
        return !ball || ball->is_queued_for_deletion();
    });
    active_balls.clear();
    active_balls_include_untargetable.clear();
    for (const engine::Handle<Ball>& handle : balls) {
        Ball* ball = handle.get();
        if (!ball->is_active()) continue;
        active_balls_include_untargetable.push_back(handle);
        if (ball->is_targetable()) active_balls.push_back(handle);
    }
}

void GameManager::report_unalive(Ball& ball) {
    std::erase(active_balls, engine::Handle<Ball>(&ball));
    events->unregister_ball(ball);
}

void GameManager::ball_broken(Ball& ball) {
    engine::Handle<Ball> handle(&ball);
    std::erase(active_balls, handle);
    std::erase(active_balls_include_untargetable, handle);
    std::erase(balls, handle);
    events->unregister_ball(ball);
}

void GameManager::_do_chaos(double delta) {
    if (!is_chaos || game_is_broken || in_shop || !balls_spawned) return;
    if (chaos_t >= 0.0) {
        chaos_t -= delta;
        return;
    }
    BallDatabase& database = BallDatabase::get();
    BallDatabase::BallDraw draw;
    draw.required_sets = shop->sets_offered;
    if (Ball* ball = spawn_ball_from_data(database.get_random_ball(draw))) {
        if (BallResourcePtr second = database.get_random_ball(draw))
            ball->set_data(second, false, 1);
    }
    std::vector<Ball*> active = get_active_balls();
    if (!active.empty()) {
        Ball* target =
            active[engine::Random::shared().randi_below(static_cast<uint32_t>(active.size()))];
        target->upgrade(1);
        (void)target->shoot_random();
    }
    chaos_t = CHAOS_STEP;
}

}  // namespace game

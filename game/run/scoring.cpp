/*
 * Keeps the score and carries out what follows from a change to it: the cap, the signal, the
 * events, the floating number and the moment the requirement is reached. add_score is the full
 * path, while remove_score and set_score change the number and emit the signal without events or a
 * cap check. Pocketed balls, shots and money pass through here too, updating their counts or
 * balances before listeners are told. RoundState's flags gate scoring and shooting, and
 * start_round lifts the broken state again.
 */
#include "game/run/scoring.h"

#include <algorithm>

#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/run/player_info.h"
#include "game/run/round_state.h"
#include "game/run/run_counters.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/score_display.h"
#include "game/ui/tutorial_manager.h"

namespace game {

using engine::Vec2;

namespace {

const engine::Color SCORE_LOOK = engine::Color::black();
const engine::Color MONEY_LOOK = *engine::Color::from_hex("#ffefd5");

}  // namespace

Scoring::Scoring(engine::Node& scene, Table& table, ShotsInfo& shots_info, PlayerInfo& player_info,
                 EventManager& events, RoundState& round, RunCounters& counters)
    : scene_(scene),
      table_(table),
      shots_info_(shots_info),
      player_info_(player_info),
      events_(events),
      round_(round),
      counters_(counters) {}

// --- score ---------------------------------------------------------------------------------------

int64_t Scoring::get_required_score() const {
    const Global& global = Global::get();
    std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    // On a daily run the chosen cue is passed as null, so it has no say in the requirement.
    const CueResource* cue = counters_.is_daily() ? nullptr : global.chosen_cue.get();
    return global.get_required_score_from_diff_id(counters_.level_number, diff_id, cue);
}

// The cap is ten times the requirement but at least 100: a requirement of 300 caps at 3000, one of
// 5 at 100 rather than 50. Daily runs measure it from the diamond requirement instead.
int64_t Scoring::get_max_score() const {
    if (counters_.is_daily()) {
        const Global& global = Global::get();
        std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
        return std::max<int64_t>(
            10 * global.get_daily_diamond_required_score(counters_.level_number, diff_id), 100);
    }
    return std::max<int64_t>(10 * get_required_score(), 100);
}

// Once true, the answer stays true for the round even if the score comes back inside the cap. A
// score exactly at the cap does not break the game; it has to pass it.
bool Scoring::game_broken() {
    if (round_.game_is_broken) return true;
    int64_t cap = get_max_score();
    if (score > cap || score < -cap) round_.game_is_broken = true;
    return round_.game_is_broken;
}

void Scoring::add_score(const ScoreDef& def) {
    // ignore_round_end lifts the round_ended test alone; a broken game, the open shop and a zero
    // amount still stop the score.
    if (round_.game_is_broken || (round_.round_ended && !def.ignore_round_end) || round_.in_shop ||
        def.amount == 0)
        return;
    const int64_t previous = score;
    score += def.amount;
    // Capping comes before the stat, the signal and the events, so all of them see the capped
    // score and not the overshoot.
    if (game_broken() && !round_.game_broken_clear_done) cap_score();

    table_.flash_score();
    AchievementManager::get().track_round_stat_if_bigger("ROUND_SCORE", score);
    score_changed.emit(score);
    // With chains off, neither this event nor REACH_SCORE is raised. A final score skips this one
    // but can still raise REACH_SCORE.
    if (!def.is_final && def.chains) events_.run_event(event::SCORE, {def.amount, def.source_ball});
    if (def.display) display_score(def.amount, def.location);
    const int64_t required = get_required_score();
    // Fires on the crossing, not on every score above the line: with 100 required, going from 90
    // to 105 triggers it and 105 to 120 does not. Falling below and climbing back triggers it
    // again.
    if (score >= required && previous < required) {
        EffectManager::get().spawn("score_reached", table_.get_score_position());
        if (def.chains) events_.run_event(event::REACH_SCORE);
    }
}

void Scoring::cap_score() {
    // A positive cap pays once and wins the round; a negative one loses it. Either way the
    // round has nothing left to play for.
    round_.game_broken_clear_done = true;
    // The sign of the score picks the branch below, so it must still hold the overshoot here; the
    // score is replaced by the cap last.
    Global::get().wisps.clear_wisps();
    int64_t cap = get_max_score();
    if (score > 0) {
        player_info_.gain_money(SCORE_CAP_PAYOUT);
        display_money(SCORE_CAP_PAYOUT, table_.get_score_position(), 2.0, true,
                      "UI_POPUP_MAX_SCORE");
        score = cap;
        EffectManager::get().spawn("score_reached", table_.get_score_position());
    } else {
        score = -cap;
    }
    shots_info_.deplete();
}

// All or nothing: a score of 8 asked for 10 stays 8, emits nothing and returns false.
bool Scoring::remove_score(int64_t amount) {
    if (score < amount) return false;
    score -= amount;
    score_changed.emit(score);
    return true;
}

void Scoring::set_score(int64_t amount) {
    score = amount;
    score_changed.emit(score);
}

// The time may end slightly below zero; display_score tests for more than zero, so that counts as
// run out.
void Scoring::count_down_combo(double delta) {
    if (score_combo_time > 0.0) score_combo_time -= delta;
}

// --- floating numbers ----------------------------------------------------------------------------

void Scoring::display_score(int64_t amount, Vec2 location) {
    // When no number can be spawned the call ends here, so the sound, the pitch and the combo time
    // stay as they were too.
    if (!ScoreDisplay::can_spawn()) return;
    ScoreDisplay& number = scene_.add_child<ScoreDisplay>();
    number.set_position(location);
    number.setup_display(amount, "", 2.0, false, SCORE_LOOK);
    // Each number shown within the combo time raises the pitch by 0.1, giving 1.0, 1.1, 1.2 up to
    // MAX_SCORE_PITCH; a longer pause starts again at 1.0. The old combo time must be read before
    // it is renewed below.
    pitch_score = score_combo_time > 0.0 ? std::min(pitch_score + 0.1, MAX_SCORE_PITCH) : 1.0;
    AudioManager& audio = AudioManager::get();
    audio.play("score", static_cast<float>(pitch_score));
    audio.play("score_base");
    score_combo_time = SCORE_COMBO_TIME;
}

ScoreDisplay& Scoring::display_money(int64_t amount, Vec2 location, double scale_mod, bool vertical,
                                     const std::string& extra_text) {
    // Unlike display_score, this neither asks can_spawn nor plays a sound. The number is a child
    // of the scene, and the caller gets a reference to it, not ownership.
    ScoreDisplay& number = scene_.add_child<ScoreDisplay>();
    number.set_position(location);
    number.setup_display(amount, extra_text, scale_mod, vertical, MONEY_LOOK, "€");
    return number;
}

// --- shots ---------------------------------------------------------------------------------------

void Scoring::shoot(Vec2 impulse) {
    // Nothing is checked here, so callers need can_shoot and has_shots first. The shot is spent
    // before SHOOT is raised, and listeners reading the count see it already gone.
    shots_info_.spend_shot();
    events_.run_event(event::SHOOT, {impulse});
    round_.ach_data_pocketed_balls_single_shot_count = 0;
    round_.balls_moving_time = 0.0;
}

// Looks at the round's state alone; whether a shot is left is has_shots' question.
bool Scoring::can_shoot() const {
    return !round_.in_shop && !round_.game_is_broken && !round_.round_ended;
}

bool Scoring::has_shots() const {
    return shots_info_.has_shots();
}

int Scoring::get_shots_left() const {
    return shots_info_.get_count();
}

// Goes one shot at a time; an amount of zero or less does nothing.
void Scoring::gain_shots(int amount) {
    for (int i = 0; i < amount; ++i) shots_info_.gain_shot();
}

void Scoring::lose_shots(int amount) {
    for (int i = 0; i < amount; ++i) shots_info_.spend_shot();
}

// --- pocketing -----------------------------------------------------------------------------------

void Scoring::ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket,
                            int64_t pocketed_score) {
    AchievementManager& achievements = AchievementManager::get();
    ++round_.balls_pocketed;
    achievements.track_round_stat_if_bigger("ROUND_POCKETED", round_.balls_pocketed);
    achievements.on_ball_pocketed(item, pocketed_score);
    ++round_.ach_data_pocketed_balls_single_shot_count;
    achievements.track_stat_if_bigger("STAT_BALLS_POCKETED_SINGLE_SHOT",
                                      round_.ach_data_pocketed_balls_single_shot_count);
    // The counts and achievements above include balls that drop after the cap was passed; the
    // effects, events and tutorials below do not run for them.
    if (game_broken()) return;
    // The pocket may be null, in which case the ball's own position stands in.
    Vec2 at = pocket ? pocket->position : ball.position();
    EffectManager::get().shockwave(at, pocketed_score);
    // Listeners of POCKET_ANOTHER run first and may remove the ball, so it is held by handle and
    // looked up again before its own POCKET event. The item is copied into the event data for the
    // same reason: it does not depend on the ball living on.
    engine::Handle<Ball> self(&ball);
    const Pocketing pocketing{.ball = &ball,
                              .item = std::make_shared<const BallItem>(item),
                              .pocket = pocket,
                              .position = at,
                              .score = pocketed_score};
    events_.run_event(event::POCKET_ANOTHER, pocketing);
    if (Ball* still = self.get()) events_.run_event_on_ball(event::POCKET, *still, pocketing);
    TutorialManager& tutorials = TutorialManager::get();
    tutorials.check_specific("pocket-1", at);
    // Waits until two rounds have been played, so the multiplier tutorial can first come up in the
    // third.
    if (counters_.rounds_played >= 2) tutorials.check_specific("pocket-mult", at);
}

// --- money and hearts ----------------------------------------------------------------------------

void Scoring::gain_gold(const GoldDef& def) {
    // The money is paid before GAIN_MONEY is raised, so listeners work with the new balance.
    player_info_.gain_money(def.amount, def.uppitchable, def.source);
    events_.run_event(event::GAIN_MONEY, {def.amount});
    display_money(def.amount, def.pos + Vec2{0.0f, 35.0f}, def.scale, def.vertical);
}

bool Scoring::try_buy(int64_t price) {
    return player_info_.try_buy(price);
}

void Scoring::heal() {
    player_info_.gain_hp();
}

void Scoring::set_player_build(int index, BallItemPtr item) {
    player_info_.set_build(index, std::move(item));
}

}  // namespace game

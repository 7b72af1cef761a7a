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
#include "game/services/tutorial_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/ui/score_display.h"

namespace game {

using engine::Vec2;

namespace {

const engine::Color SCORE_LOOK = engine::Color::black();
const engine::Color MONEY_LOOK = *engine::Color::from_hex("#ffefd5");

}  // namespace

Scoring::Scoring(engine::Node& scene, Table& table, ShotsInfo& shots_info, PlayerInfo& player_info,
                 EventManager& events, RoundState& round, RunCounters& counters)
    : _scene(scene),
      _table(table),
      _shots_info(shots_info),
      _player_info(player_info),
      _events(events),
      _round(round),
      _counters(counters) {}

// --- score ---------------------------------------------------------------------------------------

int64_t Scoring::get_required_score() const {
    const Global& global = Global::get();
    std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
    const CueResource* cue = _counters.is_daily() ? nullptr : global.chosen_cue.get();
    return global.get_required_score_from_diff_id(_counters.level_number, diff_id, cue);
}

int64_t Scoring::get_max_score() const {
    if (_counters.is_daily()) {
        const Global& global = Global::get();
        std::string diff_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
        return std::max<int64_t>(
            10 * global.get_daily_diamond_required_score(_counters.level_number, diff_id), 100);
    }
    return std::max<int64_t>(10 * get_required_score(), 100);
}

bool Scoring::game_broken() {
    if (_round.game_is_broken) return true;
    int64_t cap = get_max_score();
    if (score > cap || score < -cap) _round.game_is_broken = true;
    return _round.game_is_broken;
}

void Scoring::add_score(const ScoreDef& def) {
    if (_round.game_is_broken || (_round.round_ended && !def.ignore_round_end) || _round.in_shop ||
        def.amount == 0)
        return;
    const int64_t previous = score;
    score += def.amount;
    if (game_broken() && !_round.game_broken_clear_done) _cap_score();

    _table.flash_score();
    AchievementManager::get().track_round_stat_if_bigger("ROUND_SCORE", score);
    score_changed.emit(score);
    if (!def.is_final && def.chains) _events.run_event(event::SCORE, {def.amount, def.source_ball});
    if (def.display) display_score(def.amount, def.location);
    const int64_t required = get_required_score();
    if (score >= required && previous < required) {
        EffectManager::get().spawn("score_reached", _table.get_score_position());
        if (def.chains) _events.run_event(event::REACH_SCORE);
    }
}

void Scoring::_cap_score() {
    // A positive cap pays once and wins the round; a negative one loses it. Either way the
    // round has nothing left to play for.
    _round.game_broken_clear_done = true;
    Global::get().wisps.clear_wisps();
    int64_t cap = get_max_score();
    if (score > 0) {
        _player_info.gain_money(SCORE_CAP_PAYOUT);
        display_money(SCORE_CAP_PAYOUT, _table.get_score_position(), 2.0, true,
                      "UI_POPUP_MAX_SCORE");
        score = cap;
        EffectManager::get().spawn("score_reached", _table.get_score_position());
    } else {
        score = -cap;
    }
    _shots_info.deplete();
}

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

void Scoring::count_down_combo(double delta) {
    if (score_combo_time > 0.0) score_combo_time -= delta;
}

// --- floating numbers ----------------------------------------------------------------------------

void Scoring::display_score(int64_t amount, Vec2 location) {
    if (!ScoreDisplay::can_spawn()) return;
    ScoreDisplay& number = _scene.add_child<ScoreDisplay>();
    number.set_position(location);
    number.setup_display(amount, "", 2.0, false, SCORE_LOOK);
    pitch_score = score_combo_time > 0.0 ? std::min(pitch_score + 0.1, MAX_SCORE_PITCH) : 1.0;
    AudioManager& audio = AudioManager::get();
    audio.play("score", static_cast<float>(pitch_score));
    audio.play("score_base");
    score_combo_time = SCORE_COMBO_TIME;
}

ScoreDisplay& Scoring::display_money(int64_t amount, Vec2 location, double scale_mod, bool vertical,
                                     const std::string& extra_text) {
    ScoreDisplay& number = _scene.add_child<ScoreDisplay>();
    number.set_position(location);
    number.setup_display(amount, extra_text, scale_mod, vertical, MONEY_LOOK, "€");
    return number;
}

// --- shots ---------------------------------------------------------------------------------------

void Scoring::shoot(Vec2 impulse) {
    _shots_info.spend_shot();
    _events.run_event(event::SHOOT, {impulse});
    _round.ach_data_pocketed_balls_single_shot_count = 0;
    _round.balls_moving_time = 0.0;
}

bool Scoring::can_shoot() const {
    return !_round.in_shop && !_round.game_is_broken && !_round.round_ended;
}

bool Scoring::has_shots() const {
    return _shots_info.has_shots();
}

int Scoring::get_shots_left() const {
    return _shots_info.get_count();
}

void Scoring::gain_shots(int amount) {
    for (int i = 0; i < amount; ++i) _shots_info.gain_shot();
}

void Scoring::lose_shots(int amount) {
    for (int i = 0; i < amount; ++i) _shots_info.spend_shot();
}

// --- pocketing -----------------------------------------------------------------------------------

void Scoring::ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket,
                            int64_t pocketed_score) {
    AchievementManager& achievements = AchievementManager::get();
    ++_round.balls_pocketed;
    achievements.track_round_stat_if_bigger("ROUND_POCKETED", _round.balls_pocketed);
    achievements.on_ball_pocketed(item, pocketed_score);
    ++_round.ach_data_pocketed_balls_single_shot_count;
    achievements.track_stat_if_bigger("STAT_BALLS_POCKETED_SINGLE_SHOT",
                                      _round.ach_data_pocketed_balls_single_shot_count);
    if (game_broken()) return;
    Vec2 at = pocket ? pocket->position : ball.position();
    EffectManager::get().shockwave(at, pocketed_score);
    engine::Handle<Ball> self(&ball);
    const Pocketing pocketing{.ball = &ball,
                              .item = std::make_shared<const BallItem>(item),
                              .pocket = pocket,
                              .position = at,
                              .score = pocketed_score};
    _events.run_event(event::POCKET_ANOTHER, pocketing);
    if (Ball* still = self.get()) _events.run_event_on_ball(event::POCKET, *still, pocketing);
    TutorialManager& tutorials = TutorialManager::get();
    tutorials.check_specific("pocket-1", at);
    if (_counters.rounds_played >= 2) tutorials.check_specific("pocket-mult", at);
}

// --- money and hearts ----------------------------------------------------------------------------

void Scoring::gain_gold(const GoldDef& def) {
    _player_info.gain_money(def.amount, def.uppitchable, def.source);
    _events.run_event(event::GAIN_MONEY, {def.amount});
    display_money(def.amount, def.pos + Vec2{0.0f, 35.0f}, def.scale, def.vertical);
}

bool Scoring::try_buy(int64_t price) {
    return _player_info.try_buy(price);
}

void Scoring::heal() {
    _player_info.gain_hp();
}

void Scoring::set_player_build(int index, BallItemPtr item) {
    _player_info.set_build(index, std::move(item));
}

}  // namespace game

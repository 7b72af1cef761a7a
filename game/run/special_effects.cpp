#include "game/run/special_effects.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/effects/constellation.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/rules/score_share.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/effect_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/table.h"
#include "game/utils/math_utils.h"

namespace game {

using engine::Vec2;

namespace {

std::vector<Ball*> first(std::vector<Ball*> balls, int count) {
    if (static_cast<int>(balls.size()) > count)
        balls.resize(static_cast<size_t>(std::max(0, count)));
    return balls;
}

std::vector<Ball*> shuffled(std::vector<Ball*> balls) {
    engine::Random::shared().shuffle(balls);
    return balls;
}

}  // namespace

// --- planets and stars ---------------------------------------------------------------------------

void SpecialEffects::mercury_effect(int level, Vec2 effect_position) {
    for (Ball* star : first(shuffled(_game.queries.get_active_stars()), 2 * level))
        _game.moves.shoot_specific(effect_position, star, 1.0f, 1);
}

void SpecialEffects::venus_effect(int level, Vec2 effect_position) {
    for (Ball* star : _game.queries.get_active_stars())
        _game.buffs.buff_specific(effect_position, star, false, 2 * level);
}

void SpecialEffects::earth_effect(const Ball& source, int level, Vec2 effect_position) {
    for (Ball* ball :
         first(_game.queries.get_balls_by_distance(source.position(), {.requires_non_star = true}),
               level))
        _game.buffs.give_star(ball, effect_position);
}

void SpecialEffects::mars_effect(int level, Vec2 effect_position) {
    for (Ball* star : first(shuffled(_game.queries.get_active_stars()), level))
        _game.buffs.burn_specific(effect_position, star, 1);
}

void SpecialEffects::jupiter_effect(int level, Vec2 effect_position) {
    for (Ball* star : first(_game.queries.get_active_stars(), 2 * level))
        _game.buffs.heavy_specific(effect_position, star, 3);
}

void SpecialEffects::pluto_effect(int level, Vec2 effect_position) {
    for (Ball* star : first(_game.queries.get_active_stars(), 2 * level))
        _game.buffs.light_specific(effect_position, star, 1);
}

void SpecialEffects::neptune_effect(int level, Vec2 effect_position) {
    std::vector<Ball*> open = _game.queries.get_active_stars();
    std::erase_if(open, [](Ball* star) { return star->is_shielded(); });
    for (Ball* star : first(open, level)) _game.buffs.shield_specific(effect_position, star);
}

void SpecialEffects::saturn_effect(int level, Vec2 effect_position) {
    std::vector<Ball*> stars = _game.queries.get_active_stars();
    if (Ball* const* star = engine::Random::shared().pick(stars))
        _game.spawns.split_specific(effect_position, **star, 0, 0.2f * static_cast<float>(level));
}

void SpecialEffects::uranus_effect(int level, Vec2 effect_position) {
    std::vector<Ball*> stars = _game.queries.get_active_stars();
    if (Ball* const* star = engine::Random::shared().pick(stars))
        _game.buffs.lock_specific(effect_position, *star, 4 * level);
}

void SpecialEffects::sun_effect(int level, Vec2 effect_position) {
    for (Ball* ball : _game.table_balls.get_active_balls())
        if (ball->is_alive() && (ball->has_tag("TAG_PLANET") || ball->has_tag("TAG_PLANET?")))
            _game.buffs.give_star(ball, effect_position, level);
}

void SpecialEffects::skull_effect(const Ball* source, int level, Vec2 effect_position) {
    if (Ball* ball = _game.queries.get_closest_ball(effect_position, source, true))
        _game.buffs.give_shield(ball, effect_position, level);
}

void SpecialEffects::score_closest_stars(int amount, Vec2 position) {
    std::vector<Ball*> stars =
        first(_game.queries.get_balls_by_distance(position, {.requires_star = true}), amount);
    for (Ball* star : stars) {
        star->flash();
        _game.scoring.add_score(
            {.amount = star->get_score(), .location = star->position(), .source_ball = star});
    }
    AchievementManager::get().on_stars_scored(static_cast<int>(stars.size()));
    if (stars.empty()) return;
    if (auto* lines = EffectManager::get().spawn_as<Constellation>("constellation", {})) {
        std::vector<Vec2> points = {position};
        for (Ball* star : stars) points.push_back(star->position());
        lines->set_points(points);
    }
    _game.play_sound("star_ball");
}

// --- locks ---------------------------------------------------------------------------------------

void SpecialEffects::unlock_locked_and_buff(int64_t amount, Vec2 effect_position, int count,
                                            const std::string& effect) {
    std::vector<Ball*> locked = _game.table_balls.get_active_balls();
    std::erase_if(locked, [](Ball* ball) { return !ball->is_alive() || !ball->is_locked(); });
    for (Ball* ball : first(shuffled(locked), count))
        _game.buffs.unlock_specific(effect_position, ball, amount, effect);
}

void SpecialEffects::unlock_all(Vec2 effect_position, const std::string& effect) {
    std::vector<Ball*> locked = _game.table_balls.get_active_balls();
    std::erase_if(locked, [](Ball* ball) { return !ball->is_alive() || !ball->is_locked(); });
    for (Ball* ball : shuffled(locked))
        _game.buffs.unlock_specific(effect_position, ball, 0, effect);
}

// --- the rest ------------------------------------------------------------------------------------

void SpecialEffects::reaper_effect(const Ball& source, int level, Vec2 effect_position) {
    Ball* last = source.ball_contacts().last_collided_ball.get();
    if (last && last->is_alive()) last->pull_towards(effect_position, level);
}

void SpecialEffects::pocket_candle(int strength) {
    RoundState& round = _game.round;
    if (round.candles_pocketed >= MAX_CANDLES) return;
    ++round.candles_pocketed;
    round.ritual_strength += strength;
    _game.table.increase_pentagram();
}

engine::Task<> SpecialEffects::do_ritual() {
    GameManager& game = _game;  // the game owns this task: it outlives every wait here
    const int strength = game.round.ritual_strength;
    for (int i = 0; i < strength; ++i) {
        game.moves.shield_nudge_random(1, {});
        co_await engine::wait(RITUAL_STEP);
    }
    AchievementManager::get().on_ritual_performed(strength);
}

void SpecialEffects::meatball_effect(int64_t score, Vec2 position, int level) {
    const double total =
        static_cast<double>(rules::ceil_score(static_cast<double>(score) * level * 0.5));
    std::vector<Ball*> targets = _game.table_balls.get_active_balls();
    std::erase_if(targets, [](Ball* ball) { return !ball->is_alive(); });
    if (targets.empty()) return;
    const std::vector<double> parts =
        MathUtils::divide_into_random_parts(total, static_cast<int>(targets.size()));
    for (size_t i = 0; i < targets.size() && i < parts.size(); ++i)
        if (parts[i] > 0)
            _game.buffs.buff_specific(position, targets[i], false, static_cast<int64_t>(parts[i]));
}

void SpecialEffects::shuffle_scores(int level) {
    std::vector<Ball*> balls = TableBalls::live(_game.table_balls.balls);
    std::erase_if(balls, [](Ball* ball) { return !ball->is_alive(); });
    if (balls.empty()) return;
    std::vector<engine::Handle<Ball>> order(balls.begin(), balls.end());
    for (Ball* ball : balls) ball->upgrade(level);
    engine::Random::shared().shuffle(order);
    // A gain above may have answered by freeing a ball: those that went keep out of the turn.
    std::erase_if(order, [](const engine::Handle<Ball>& ball) { return !ball; });
    if (order.empty()) return;
    const int64_t first_score = order.front()->get_score();
    for (size_t i = 0; i + 1 < order.size(); ++i) order[i]->set_score(order[i + 1]->get_score());
    order.back()->set_score(first_score);
}

void SpecialEffects::gift_effect(int64_t score, Vec2 effect_position) {
    engine::Random& rng = engine::Random::shared();
    const int64_t value = rng.randi_range(score, 2 * score);
    if (rng.randi_below(2) == 0) {
        _game.buffs.upgrade_number(value, effect_position, false, nullptr, "gift");
        return;
    }
    BallDatabase::BallDraw draw;
    draw.rarities = {RARITY::COMMON};
    draw.required_sets = _game.shop.get_sets_offered();
    BallResourcePtr data = BallDatabase::get().get_random_ball(draw);
    if (!data) return;
    _game.spawner.spawn_ball_from_data_wisp(
        {.data = data, .level = 1, .from = effect_position, .look = "gift", .score = value});
}

void SpecialEffects::trigger_random_pocket_effects(const Ball* source_ball, int amount) {
    std::vector<Ball*> candidates = _game.table_balls.get_active_balls();
    std::erase_if(candidates, [&](Ball* ball) {
        return ball == source_ball || !ball->is_alive() || ball->has_id("SUPERNOVA") ||
               !_game.events.item_listens_to(event::POCKET, *ball->ball_item());
    });
    std::vector<engine::Handle<Ball>> chosen;
    for (Ball* ball : first(shuffled(candidates), amount)) chosen.emplace_back(ball);
    // An ability fired here may free a ball chosen after it.
    for (const engine::Handle<Ball>& ball : chosen)
        if (Ball* still = ball.get()) _game.events.run_event_on_ball(event::POCKET, *still);
}

}  // namespace game

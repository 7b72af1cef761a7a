/*
 * Turns requests to move balls into wisps or direct shots. The wisp methods pick targets, then
 * describe the action in the cargo passed to `send_wisp`, so nothing here touches the ball itself.
 * The direct methods loop over the active lists and call the balls' own shot or movement methods.
 * Both explosion variants differ only in their scales and share `_blast` for the falloff.
 */
#include "game/run/table_moves.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/effects/conveyor.h"
#include "game/effects/effect_manager.h"
#include "game/effects/tiger_push.h"
#include "game/effects/wisp.h"
#include "game/run/game_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"

namespace game {

using engine::Vec2;

TableMoves::TableMoves(GameManager& game) : game_(game) {}

std::vector<Ball*> TableMoves::choose_random_balls(int amount, const Ball* exclude,
                                                   bool prefer_small) const {
    std::vector<Ball*> candidates;
    for (Ball* ball : game_.table_balls.get_active_balls())
        if (!ball->has_tag("PLAYER") && ball->is_alive() && ball != exclude)
            candidates.push_back(ball);
    // The shuffle comes before the sort and the cut, so it decides which balls survive the cut, or
    // which of equal weight do when small ones are preferred.
    engine::Random::shared().shuffle(candidates);
    // Stable, so balls of one weight class keep the shuffle's order.
    if (prefer_small)
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](Ball* a, Ball* b) { return a->get_weight() < b->get_weight(); });
    // Only shrinks: 5 candidates with `amount` 3 leave 3, and with `amount` 8 all 5 stay. A
    // negative amount is raised to 0 and empties the list.
    if (amount < static_cast<int>(candidates.size()))
        candidates.resize(static_cast<size_t>(std::max(amount, 0)));
    return candidates;
}

// --- by wisp ----------------------------------------------------------------------------------

Wisp* TableMoves::shoot_specific(Vec2 position, Ball* target, float force, int64_t buff) {
    if (!target) return nullptr;
    return game_.buffs.send_wisp({.ball = target}, position,
                                 {.buff_size = buff, .do_shoot = true, .shoot_force = force});
}

void TableMoves::nudge_specific(Vec2 source_pos, Ball* target, float force,
                                const std::string& effect, int64_t buff) {
    if (!target) return;
    game_.buffs.send_wisp({.ball = target}, source_pos,
                          {.buff_size = buff, .do_nudge = true, .shoot_force = force}, effect);
}

void TableMoves::shield_nudge_specific(Vec2 source_pos, Ball* target, float force) {
    if (!target) return;
    // With the default force of 1.0 the cargo carries 3.0; the nudge itself is the same `do_nudge`
    // action that a plain nudge uses.
    game_.buffs.send_wisp({.ball = target}, source_pos,
                          {.buff_size = 0,
                           .do_nudge = true,
                           .shoot_force = SHIELD_NUDGE_FACTOR * force,
                           .do_give_shield = true});
}

void TableMoves::pocket_specific(Vec2 position, Ball* target, double mult) {
    if (!target) return;
    game_.buffs.send_wisp({.ball = target}, position,
                          {.buff_size = 0, .do_pocket = true, .pocket_multiplier = mult});
}

void TableMoves::shoot_random(int amount, Vec2 source_pos, int64_t buff, const Ball* exclude,
                              float strength) {
    // The targets come as a separate vector, so changes to the table's lists while wisps are sent
    // do not disturb this loop.
    for (Ball* ball : choose_random_balls(amount, exclude)) {
        Wisp* wisp = shoot_specific(source_pos, ball, strength, buff);
        // `send_wisp` may yield no wisp, and the settings below need one; the remaining targets
        // still get their turn.
        if (!wisp) continue;
        wisp->set_effect("wheel");
        wisp->cargo.allow_random_retarget = true;
    }
}

void TableMoves::nudge_random(int amount, Vec2 source_pos, bool prefers_small) {
    for (Ball* ball : choose_random_balls(amount, nullptr, prefers_small))
        nudge_specific(source_pos, ball, RANDOM_NUDGE_FORCE);
}

void TableMoves::shield_nudge_random(int amount, Vec2 source_pos) {
    for (Ball* ball : choose_random_balls(amount)) shield_nudge_specific(source_pos, ball);
}

bool TableMoves::pocket_highest(Vec2 from_pos) {
    Ball* highest = game_.queries.get_highest_ball();
    if (!highest) return false;
    pocket_specific(from_pos, highest);
    return true;
}

bool TableMoves::pocket_lowest(int amount, Vec2 from_pos, double mult) {
    // `amount` only widens the query. A single wisp goes out, to the front entry, however many
    // balls come back.
    std::vector<Ball*> lowest = game_.queries.get_lowest_balls(amount);
    if (lowest.empty()) return false;
    pocket_specific(from_pos, lowest.front(), mult);
    return true;
}

Wisp* TableMoves::random_boom(Vec2 effect_position) {
    return game_.buffs.send_wisp({.point = game_.spawner.get_random_position_extended()},
                                 effect_position, {.buff_size = 0, .do_boom = true});
}

void TableMoves::teleport_balls_randomly_with_wisp(int amount, Vec2 source_position) {
    // Works on a shuffled copy, so the first `amount` entries are distinct random balls. The
    // second loop condition ends it early when fewer balls are on the table.
    std::vector<Ball*> balls = game_.table_balls.get_active_balls();
    engine::Random::shared().shuffle(balls);
    for (int i = 0; i < amount && i < static_cast<int>(balls.size()); ++i)
        game_.buffs.send_wisp({.ball = balls[static_cast<size_t>(i)]}, source_position,
                              {.buff_size = 0, .do_teleport = true}, "negative_fast");
}

// --- at once -------------------------------------------------------------------------------------

void TableMoves::shoot_ball(Ball& ball, Vec2 dir, float force) {
    (void)ball.shoot_dir(dir, force);
}

void TableMoves::shoot_all_random(float force) {
    // One angle serves both the conveyor's look and the push, so the picture and the movement
    // agree.
    float angle = engine::Random::shared().randf_range(0.0f, engine::TAU);
    Vec2 direction = Vec2::from_angle(angle);
    if (auto* conveyor = EffectManager::get().spawn_as<Conveyor>("conveyor", Vec2{})) {
        conveyor->set_effect_rotation(angle);
        // `force` is used as a time here, the same value that the balls receive below, so the
        // effect and the push last equally long.
        conveyor->set_duration(force);
    }
    // The push does not depend on the conveyor: if the effect could not be spawned, the balls
    // still move.
    for (Ball* ball : game_.table_balls.get_active_balls_include_untargetable())
        ball->set_move_direction(force, direction);
}

void TableMoves::tornado(float strength) {
    // The negated position points from the ball to the origin: a ball at (120, -40) is shot along
    // (-120, 40).
    for (Ball* ball : game_.table_balls.get_active_balls_include_untargetable())
        if (!ball->has_tag("PLAYER") && ball->is_alive())
            (void)ball->shoot_dir(-ball->position(), strength);
}

void TableMoves::tiger_push(float strength) {
    auto* tiger = EffectManager::get().spawn_as<TigerPush>("tiger", {});
    // The shots hang on the effect's signal, so without a tiger no ball is pushed.
    if (!tiger) return;
    tiger->set_strength(strength);
    // The handler runs once, when the slashes land. It fetches the active balls at that moment, so
    // balls that arrived or left during the animation are accounted for, and it takes the strength
    // from the signal's argument.
    tiger->slashes_landed.connect_once(&game_, [this](float push) {
        for (Ball* ball : game_.table_balls.get_active_balls())
            if (ball->will_be_alive()) (void)ball->shoot_random(push);
    });
}

void TableMoves::boom(Ball& ball_source, float distance, float strength) {
    // A level 4 ball with `strength` 1 gives 4 * 0.5 * 1 = 2, which is used for balls and cue ball
    // alike.
    float scale = static_cast<float>(ball_source.ball_item()->level) * 0.5f * strength;
    game_.spawn_effect("boom", ball_source.position());
    game_.camera.shake(BOOM_SHAKE_TIME);
    // The level's halving already equals the cue ball's share.
    _blast(ball_source.position(), distance, scale, scale, &ball_source);
}

void TableMoves::boom_pos(Vec2 pos, float distance, float strength) {
    game_.spawn_effect("boom", pos);
    game_.camera.shake(BOOM_SHAKE_TIME);
    // No ball is the source here, so the null skip leaves every live ball in range to be pushed.
    _blast(pos, distance, strength, CUE_BALL_SHARE * strength, nullptr);
}

void TableMoves::_blast(Vec2 center, float distance, float ball_scale, float cue_scale,
                        const Ball* skip) {
    // The cue ball is not in this list, so it is handled on its own after the loop.
    for (Ball* ball : game_.table_balls.get_active_balls_include_untargetable()) {
        if (!ball->is_alive() || ball == skip) continue;
        // Points from the centre to the ball, so the shot drives it outward.
        Vec2 d = ball->position() - center;
        // The push falls off linearly: with `distance` 200, a ball 50 away gets 0.75 of
        // `ball_scale`, one 150 away gets 0.25, and one exactly at 200 gets a shot of strength 0.
        if (d.length() <= distance)
            (void)ball->shoot_dir(d,
                                  remap_range(d.length(), 0.0f, distance, 1.0f, 0.0f) * ball_scale);
    }
    PlayerBall* cue = game_.table_balls.player_ball.get();
    if (!cue) return;
    Vec2 d = cue->position() - center;
    // The strict comparison means a cue ball exactly on the edge is not shot at all, instead of
    // receiving a shot of strength 0.
    if (d.length() < distance)
        (void)cue->shoot_dir(d, remap_range(d.length(), 0.0f, distance, 1.0f, 0.0f) * cue_scale);
}

void TableMoves::teleport_ball_randomly(Ball& ball) {
    ball.set_position(game_.spawner.get_random_free_position());
}

float TableMoves::remap_range(float value, float input_a, float input_b, float output_a,
                              float output_b) {
    // `input_a` and `input_b` must differ, as their difference is the divisor. Mapping 150 from
    // [0, 200] to [1, 0] gives 0.75 * -1 + 1 = 0.25. A value of 300 would give -0.5, which is why
    // `_blast` checks the range first.
    return (value - input_a) / (input_b - input_a) * (output_b - output_a) + output_a;
}

}  // namespace game

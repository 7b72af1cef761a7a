#include "game/run/table_moves.h"

#include "game/effects/conveyor.h"
#include "game/services/effect_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/effects/conveyor.h"
#include "game/run/game_manager.h"
#include "game/services/effect_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"

namespace game {

using engine::Vec2;

TableMoves::TableMoves(GameManager& game) : _game(game) {}

std::vector<Ball*> TableMoves::choose_random_balls(int amount, const Ball* exclude,
                                                   bool prefer_small) const {
    std::vector<Ball*> candidates;
    for (Ball* ball : _game.table_balls.get_active_balls())
        if (!ball->has_tag("PLAYER") && ball->is_alive() && ball != exclude)
            candidates.push_back(ball);
    engine::Random::shared().shuffle(candidates);
    // Stable, so balls of one weight class keep the shuffle's order.
    if (prefer_small)
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](Ball* a, Ball* b) { return a->get_weight() < b->get_weight(); });
    if (amount < static_cast<int>(candidates.size()))
        candidates.resize(static_cast<size_t>(std::max(amount, 0)));
    return candidates;
}

void TableMoves::shoot_ball(Ball& ball, Vec2 dir, float force) {
    (void)ball.shoot_dir(dir, force);
}

void TableMoves::shoot_all_random(float force) {
    float angle = engine::Random::shared().randf_range(0.0f, engine::TAU);
    Vec2 direction = Vec2::from_angle(angle);
    if (auto* conveyor = EffectManager::get().spawn_as<Conveyor>("conveyor", Vec2{})) {
        conveyor->set_effect_rotation(angle);
        conveyor->set_duration(force);
    }
    for (Ball* ball : _game.table_balls.get_active_balls_include_untargetable())
        ball->set_move_direction(force, direction);
}

void TableMoves::tornado(float strength) {
    for (Ball* ball : _game.table_balls.get_active_balls_include_untargetable())
        if (!ball->has_tag("PLAYER") && ball->is_alive())
            (void)ball->shoot_dir(-ball->position(), strength);
}

void TableMoves::boom(Ball& ball_source, float distance, float strength) {
    float scale = static_cast<float>(ball_source.ball_item()->level) * 0.5f * strength;
    _game.spawn_effect("boom", ball_source.position());
    _game.camera.shake(BOOM_SHAKE_TIME);
    // The level's halving already equals the cue ball's share.
    _blast(ball_source.position(), distance, scale, scale, &ball_source);
}

void TableMoves::boom_pos(Vec2 pos, float distance, float strength) {
    _game.spawn_effect("boom", pos);
    _game.camera.shake(BOOM_SHAKE_TIME);
    _blast(pos, distance, strength, CUE_BALL_SHARE * strength, nullptr);
}

void TableMoves::_blast(Vec2 center, float distance, float ball_scale, float cue_scale,
                        const Ball* skip) {
    for (Ball* ball : _game.table_balls.get_active_balls_include_untargetable()) {
        if (!ball->is_alive() || ball == skip) continue;
        Vec2 d = ball->position() - center;
        if (d.length() <= distance)
            (void)ball->shoot_dir(d,
                                  remap_range(d.length(), 0.0f, distance, 1.0f, 0.0f) * ball_scale);
    }
    PlayerBall* cue = _game.table_balls.player_ball.get();
    if (!cue) return;
    Vec2 d = cue->position() - center;
    if (d.length() < distance)
        (void)cue->shoot_dir(d, remap_range(d.length(), 0.0f, distance, 1.0f, 0.0f) * cue_scale);
}

void TableMoves::teleport_ball_randomly(Ball& ball) {
    ball.set_position(_game.spawner.get_random_free_position());
}

float TableMoves::remap_range(float value, float input_a, float input_b, float output_a,
                              float output_b) {
    return (value - input_a) / (input_b - input_a) * (output_b - output_a) + output_a;
}

}  // namespace game

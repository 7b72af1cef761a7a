#pragma once
// How abilities move the table's balls: shots in random directions, the conveyor's push along
// one direction, the tornado's pull to the centre, explosions around a ball or a point, and
// jumps to free spots. Every push ends in a ball's own `shoot_dir`, which waits two physics
// steps before its impulse, so a ball pushed several times in one frame takes every push.

#include "engine/core/math.h"

#include <vector>

namespace game {

class Ball;
class GameManager;

class TableMoves {
public:
    static constexpr float BOOM_DISTANCE = 200.0f;
    static constexpr double BOOM_SHAKE_TIME = 0.3;
    /// The cue ball takes half of a point explosion's push.
    static constexpr float CUE_BALL_SHARE = 0.5f;

    explicit TableMoves(GameManager& game);

    /// Up to `amount` live active balls other than the cue ball and `exclude`, in random order;
    /// with `prefer_small` the lighter weight classes come first.
    std::vector<Ball*> choose_random_balls(int amount, const Ball* exclude = nullptr,
                                           bool prefer_small = false) const;

    // --- at once -------------------------------------------------------------------------------
    void shoot_ball(Ball& ball, engine::Vec2 dir, float force = 1.0f);
    /// Every active ball, targetable or not, is pushed along one random direction for `force`
    /// seconds under the conveyor's look.
    void shoot_all_random(float force);
    /// Every active ball but the cue ball is shot toward the table's centre.
    void tornado(float strength = 1.0f);
    /// An explosion around `ball_source`, scaled by its item's level.
    void boom(Ball& ball_source, float distance = BOOM_DISTANCE, float strength = 1.0f);
    void boom_pos(engine::Vec2 pos, float distance = BOOM_DISTANCE, float strength = 1.0f);
    /// The ball jumps to a free spot; its velocity stays.
    void teleport_ball_randomly(Ball& ball);

    /// Maps `value` from [input_a, input_b] to [output_a, output_b], unclamped.
    static float remap_range(float value, float input_a, float input_b, float output_a,
                             float output_b);

private:
    /// Pushes every live ball within `distance` of `center` (not `skip`) away from it, with
    /// `ball_scale` at the centre falling to 0 at the edge; the cue ball takes `cue_scale`, and
    /// only strictly inside.
    void _blast(engine::Vec2 center, float distance, float ball_scale, float cue_scale,
                const Ball* skip);

    GameManager& _game;
};

}  // namespace game

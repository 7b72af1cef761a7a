#pragma once
// How abilities move the table's balls: shots in random directions, nudges toward the nearest
// open pocket, pocketing outright, the conveyor's push along one direction, the tornado's pull
// to the centre, explosions around a ball or a point, and jumps to free spots. Shots, nudges,
// pocketing, jumps and random explosions travel by wisp and happen on its arrival; the rest act
// at once. Every push ends in a ball's own `shoot_dir`, which waits two physics steps before
// its impulse, so a ball pushed several times in one frame takes every push.

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Ball;
class GameManager;
class Wisp;

class TableMoves {
public:
    static constexpr float BOOM_DISTANCE = 200.0f;
    static constexpr double BOOM_SHAKE_TIME = 0.3;
    /// The cue ball takes half of a point explosion's push.
    static constexpr float CUE_BALL_SHARE = 0.5f;
    static constexpr float RANDOM_NUDGE_FORCE = 0.65f;
    static constexpr float SHIELD_NUDGE_FACTOR = 3.0f;

    explicit TableMoves(GameManager& game);

    /// Up to `amount` live active balls other than the cue ball and `exclude`, in random order;
    /// with `prefer_small` the lighter weight classes come first.
    std::vector<Ball*> choose_random_balls(int amount, const Ball* exclude = nullptr,
                                           bool prefer_small = false) const;

    // --- by wisp, to a given ball (nothing for a null one) -----------------------------------
    /// On arrival the ball is shot at random with 1.5 x `force`.
    Wisp* shoot_specific(engine::Vec2 position, Ball* target, float force = 1.0f, int64_t buff = 0);
    /// On arrival the ball is pushed toward its nearest open pocket with 0.5 x `force`.
    void nudge_specific(engine::Vec2 source_pos, Ball* target, float force = 1.0f,
                        const std::string& effect = "", int64_t buff = 0);
    /// A nudge three times as strong that also shields the ball.
    void shield_nudge_specific(engine::Vec2 source_pos, Ball* target, float force = 1.0f);
    /// On arrival the ball is pocketed without a pocket, scoring times `mult`.
    void pocket_specific(engine::Vec2 position, Ball* target, double mult = 2.0);

    // --- by wisp, choosing their targets ---------------------------------------------------------
    /// The shots fly on to another ball when theirs is gone.
    void shoot_random(int amount, engine::Vec2 source_pos, int64_t buff,
                      const Ball* exclude = nullptr, float strength = 1.0f);
    void nudge_random(int amount, engine::Vec2 source_pos, bool prefers_small = false);
    void shield_nudge_random(int amount, engine::Vec2 source_pos);
    /// Pockets the highest-scoring ball; false (and nothing sent) on an empty table.
    bool pocket_highest(engine::Vec2 from_pos);
    /// Pockets the lowest of the `amount` lowest-scoring balls; false when there is none.
    bool pocket_lowest(int amount, engine::Vec2 from_pos, double mult = 2.0);
    /// An explosion at a random point of the extended table area, on arrival.
    Wisp* random_boom(engine::Vec2 effect_position);
    /// From where the source stands: a ball, a cube or a snack.
    void teleport_balls_randomly_with_wisp(int amount, engine::Vec2 source_position);

    // --- at once -------------------------------------------------------------------------------
    void shoot_ball(Ball& ball, engine::Vec2 dir, float force = 1.0f);
    /// Every active ball, targetable or not, is pushed along one random direction for `force`
    /// seconds under the conveyor's look.
    void shoot_all_random(float force);
    /// Every active ball but the cue ball is shot toward the table's centre.
    void tornado(float strength = 1.0f);
    /// The tiger's roar: as its slashes land, every active ball that will stay alive is shot at
    /// random with `strength`.
    void tiger_push(float strength);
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

    GameManager& game_;
};

}  // namespace game

#pragma once
// A simple bot that plays a run: once the table is at rest it aims the cue ball at the ball it
// can pocket most easily and shoots through the cue ball's own shot, the way a player's release
// does. It draws no random number, so a seed always plays the same run. (Between rounds the run
// goes on through `BetweenRounds`, for the bot and a player alike.)

#include <optional>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace game {

class Ball;
class GameManager;
class PlayerBall;
class Pocket;

class AutoPlayer : public engine::Node {
public:
    /// The table must lie still this long before the next shot.
    static constexpr double THINK_TIME = 0.3;
    /// A cut thinner than this (the cosine between the shot and the ball's way to the pocket)
    /// is not tried.
    static constexpr float MIN_CUT_COSINE = 0.35f;
    static constexpr float MIN_SHOT = 90.0f;

    explicit AutoPlayer(GameManager& game);

    /// The shot the bot would play now from the cue ball's position: the easiest pot when there
    /// is one, else straight at the nearest ball.
    std::optional<engine::Vec2> choose_shot(const PlayerBall& cue) const;

    /// The easiest pot's shot vector, nothing when no ball can be pocketed directly.
    std::optional<engine::Vec2> best_pot(engine::Vec2 cue_pos) const;

    int shots = 0;

private:
    void process(double delta) override;

    bool table_at_rest() const;
    bool path_clear(engine::Vec2 from, engine::Vec2 to, float radius, const Ball* skip) const;

    GameManager& game_;
    double rest_time_ = 0.0;
};

}  // namespace game

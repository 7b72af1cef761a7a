#pragma once
// The composite abilities of single items: the planets and the sun acting on star balls, the
// skull's shield, the keys that unlock, the reaper's pull, the candles, the meatball's shared
// score, the cheese's score rotation, the gift, the constellation, and pocket abilities fired
// without a pocketing. Each composes the senders of the buffs, the moves and the spawns; `source`
// is the ball whose ability runs, and every wisp starts at the effect position.

#include "engine/core/math.h"
#include "engine/core/task.h"

#include <cstdint>
#include <string>

namespace game {

class Ball;
class GameManager;

class SpecialEffects {
public:
    static constexpr int MAX_CANDLES = 5;
    static constexpr double RITUAL_STEP = 0.2;

    explicit SpecialEffects(GameManager& game) : _game(game) {}

    // --- planets and stars ---------------------------------------------------------------------
    void mercury_effect(int level, engine::Vec2 effect_position);
    void venus_effect(int level, engine::Vec2 effect_position);
    /// The `level` non-star balls nearest the source (the source too, when it is still on the
    /// table) become stars.
    void earth_effect(const Ball& source, int level, engine::Vec2 effect_position);
    void mars_effect(int level, engine::Vec2 effect_position);
    void jupiter_effect(int level, engine::Vec2 effect_position);
    void pluto_effect(int level, engine::Vec2 effect_position);
    void neptune_effect(int level, engine::Vec2 effect_position);
    void saturn_effect(int level, engine::Vec2 effect_position);
    void uranus_effect(int level, engine::Vec2 effect_position);
    void sun_effect(int level, engine::Vec2 effect_position);
    /// The nearest ball to the position, never shielded before, takes a shield and `level`.
    void skull_effect(const Ball* source, int level, engine::Vec2 effect_position);
    /// The `amount` stars nearest `position` add their scores to the round at once.
    void score_closest_stars(int amount, engine::Vec2 position);

    // --- locks ---------------------------------------------------------------------------------
    void unlock_locked_and_buff(int64_t amount, engine::Vec2 effect_position, int count = 1,
                                const std::string& effect = "puzzle");
    void unlock_all(engine::Vec2 effect_position, const std::string& effect = "");

    // --- the rest ------------------------------------------------------------------------------
    /// The ball the source last touched is pulled to the position for `level` seconds.
    void reaper_effect(const Ball& source, int level, engine::Vec2 effect_position);
    /// One candle more this round, while fewer than `MAX_CANDLES` were pocketed: a stroke more
    /// of the table's figure, whose completion starts the ritual.
    void pocket_candle(int strength);
    /// A shielding nudge from the table's centre per point of the round's ritual strength.
    engine::Task<> do_ritual();
    /// ceil(score x level x 0.5) cut into random whole parts, one per active ball.
    void meatball_effect(int64_t score, engine::Vec2 position, int level);
    /// Every ball of the round gains `level`, then the scores pass one place along a random
    /// order.
    void shuffle_scores(int level);
    void gift_effect(int64_t score, engine::Vec2 effect_position);
    /// Up to `amount` other balls with a pocket ability, none carrying "SUPERNOVA", run it
    /// where they stand.
    void trigger_random_pocket_effects(const Ball* source_ball, int amount);

private:
    GameManager& _game;
};

}  // namespace game

#pragma once
// What several items share beyond the senders of the buffs, the moves and the spawns: the
// round's ritual, which the candles build up and the table's figure starts once complete, and
// pocket abilities fired without a pocketing. The effects of single items live with their
// abilities (game/abilities/).

#include "engine/core/task.h"

namespace game {

class Ball;
class GameManager;

class SpecialEffects {
public:
    static constexpr double RITUAL_STEP = 0.2;

    explicit SpecialEffects(GameManager& game) : game_(game) {}

    /// A shielding nudge from the table's centre per point of the round's ritual strength.
    engine::Task<> do_ritual();
    /// Up to `amount` other balls with a pocket ability, none carrying "SUPERNOVA", run it
    /// where they stand.
    void trigger_random_pocket_effects(const Ball* source_ball, int amount);

private:
    GameManager& game_;
};

}  // namespace game

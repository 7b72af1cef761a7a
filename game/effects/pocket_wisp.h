#pragma once
// A wisp that flies to a pocket and changes it on arrival: its multiplier, extra score, shield,
// whether it is open, its pull, and a ball it holds for later. It ignores a ball wisp's cargo.

#include "game/effects/wisp.h"

namespace game {

struct PocketCargo {
    double multiplier_buff = 0.0;
    double score_buff = 0.0;
    bool shield = false;
    bool close = false;
    bool open = false;
    float increase_suck = 0.0f;
    /// The pocket holds a copy of `ball_item_haunt` to free later.
    bool haunt = false;
    BallItemPtr ball_item_haunt{};
};

class PocketWisp : public Wisp {
public:
    PocketCargo pocket_cargo;

protected:
    void deliver() override;
};

}  // namespace game

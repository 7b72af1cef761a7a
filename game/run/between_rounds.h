#pragma once
// Carries a run from one round to the shop: for the bot the round-over screen, a new cube's
// popup and the daily's result (which ends the run) go on at once; a player answers them. The
// shop is the player's (or the bot's) to leave. The end of the run is left open for whoever reads
// its result. It keeps running while the popups pause the game.

#include "engine/core/node.h"

namespace game {

class BetweenRounds : public engine::Node {
public:
    /// `look_time`: seconds a popup stays before it is answered (0 for the bot);
    /// `answer_round_over`: the round-over screen, the new cube's popup and the daily's result are
    /// answered too (the bot's run).
    BetweenRounds(double look_time, bool answer_round_over);

private:
    void process(double delta) override;

    double look_time_;
    bool answer_round_over_;
    double shown_ = 0.0;
};

}  // namespace game

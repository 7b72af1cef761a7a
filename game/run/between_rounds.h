#pragma once
// Carries a run from one round to the next while the round-over screen and the shop have no
// faces of their own: after a short look at the settled table the round-over popup goes on, a
// cube popup is taken note of, the daily's result goes on to the menu (which ends the run), and the
// shop's play button is pressed as soon as the shop has opened. The end of the run is left open for
// whoever reads its result. It keeps running while the popups pause the game.

#include "engine/core/node.h"

namespace game {

class GameManager;

class BetweenRounds : public engine::Node {
public:
    /// `look_time`: seconds a popup stays before it is answered (0 for the bot).
    BetweenRounds(GameManager& game, double look_time);

    void process(double delta) override;

private:
    GameManager& _game;
    double _look_time;
    double _shown = 0.0;
};

}  // namespace game

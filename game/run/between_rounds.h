#pragma once
// Carries a run from one round to the next while the shop has no face of its own: for the bot
// the round-over screen goes on at once (a player answers it), a cube popup is taken note of after
// a short look, the daily's result goes on to the menu (which ends the run), and the
// shop's play button is pressed as soon as the shop has opened. The end of the run is left open for
// whoever reads its result. It keeps running while the popups pause the game.

#include "engine/core/node.h"

namespace game {

class GameManager;

class BetweenRounds : public engine::Node {
public:
    /// `look_time`: seconds a popup stays before it is answered (0 for the bot);
    /// `answer_round_over`: the round-over screen is answered too (the bot's run).
    BetweenRounds(GameManager& game, double look_time, bool answer_round_over);

    void process(double delta) override;

private:
    GameManager& _game;
    double _look_time;
    bool _answer_round_over;
    double _shown = 0.0;
};

}  // namespace game

#pragma once
// The bot at the shop's two bars, once a visit, before it plays on: with a snack ticket it takes
// the first snack on offer into a free snack slot, again while tickets last; with a cocktail
// ticket it mixes the two lowest-scoring balls of its build that may go together and takes the
// mix back, again while tickets last. It trades through the bars' own moves and draws no random
// number of its own, so a seed always uses the bars the same way.

#include "engine/core/node.h"

namespace game {

class GameManager;

class AutoBartender : public engine::Node {
public:
    explicit AutoBartender(GameManager& game);

    /// One visit's use of the bars.
    void use_bars();

private:
    void process(double delta) override;

    bool take_snack();
    bool _mix();

    GameManager& game_;
    int visit_done_ = -1;
};

}  // namespace game

#pragma once
// Sums up a run while it plays: each settled round's score against its requirement, the shots
// taken and balls pocketed, what the shop and its bars sold and gave, where the run stands, and
// how much the tree simulated. Printed as
// one JSON line at exit by `--report`; it tells a CI run or a tuning session what happened
// without a window.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace game {

class GameManager;
class PlayerBall;

class RunReport : public engine::Node {
public:
    struct Round {
        int round = 0;  ///< as the player sees it, from 1
        int64_t score = 0;
        int64_t required = 0;
        bool won = false;
    };

    explicit RunReport(GameManager& game);

    void ready() override;
    void exit_tree() override;

    /// "won", "lost", "daily" once a daily's result was passed, or "playing" while the run goes on.
    std::string result() const;
    /// The run's summary as one line of JSON.
    std::string to_json() const;

    /// The summary as it stood when the run's scene went (back to the title, say), so it can
    /// still be printed when the game quits later.
    engine::Signal<std::string> leaving;

    std::vector<Round> rounds;
    int shots = 0;
    int balls_pocketed = 0;
    /// How many times each item id's ability ran, and how many named effects played.
    std::map<std::string, int> abilities;
    int effects = 0;
    /// The items bought and sold in the shop, the mixes made and the snacks taken at its bars, in
    /// order (a mixed item as "A/B"), and the paid rerolls.
    std::vector<std::string> bought;
    std::vector<std::string> sold;
    int rerolls = 0;
    std::string seed_text;
    int64_t seed = 0;

private:
    void process(double delta) override;

    void on_round_recorded();
    /// The game can go first when its scene is taken apart; the summary then has nothing to
    /// hand on.
    engine::Handle<GameManager> game_;
    engine::Handle<PlayerBall> watched_cue_;
    std::string ended_;
};

}  // namespace game

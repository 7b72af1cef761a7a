#pragma once

// What the benches of a round start from: the classic deck on the first difficulty with the basic
// cue, so their figures compare with each other and with the plain table bench.

#include <string>

namespace engine {
class SceneTree;
}

namespace game {
class GameManager;
class Services;
}  // namespace game

namespace bench {

// Starts the services quietly (errors only) and chooses the run with the given seed.
void start_classic_run(game::Services& services, const std::string& seed);

// Steps the tree at 60 frames a second until the first round's balls are racked.
void step_until_racked(engine::SceneTree& tree, const game::GameManager& game);

}  // namespace bench

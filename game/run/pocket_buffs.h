#pragma once
// How abilities change pockets: raise or lower multipliers and extra scores, close and open
// doors, shield, widen a capture area for a moment, and haunt a pocket with a copy of a ball.
// Most changes travel by pocket wisp. It also answers the ring of six: a pocket's neighbours and
// the next pocket. Holes are pockets for all of it but the ring.

#include "engine/core/math.h"
#include "engine/core/task.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class Ball;
class GameManager;
class Pocket;

class PocketBuffs {
public:
    explicit PocketBuffs(GameManager& game);

    /// Closes one random open, closeable pocket at once.
    void give_random_pocket_lock();
    /// Opens one random closed, closeable pocket at once.
    void give_random_pocket_unlock();

    // --- the ring of six -------------------------------------------------------------------------
    /// The previous and the next pocket on the ring; two random pockets for a hole.
    std::array<Pocket*, 2> get_adjacent_pockets(const Pocket& pocket) const;
    Pocket* get_next_pocket(const Pocket& pocket) const;

private:
    GameManager& _game;
};

}  // namespace game

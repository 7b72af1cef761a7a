#pragma once
// Where a ball stands in its life. On the table it is alive and spawned; a pocket's pull makes it
// falling; in a run a pocketed ball dies into the graveyard and then sits in the pocketed row,
// outside one (the menu) it is gone; a broken ball is gone too. A passive ball stays alive but
// no longer takes part in play.

namespace game {

struct BallLife {
    bool alive = true;
    bool spawned = false;
    /// Set once the ball entered the scene and was initialised.
    bool inited = false;
    bool in_graveyard = false;
    /// In the pocketed row.
    bool in_graveyard_final = false;
    bool gone = false;
    bool falling = false;
    /// Cleared in the first rendered frame in which the ball is not alive, set on a respawn.
    bool was_alive_one_frame_ago = true;
    /// Set by a pocketing, cleared in the ball's next rendered frame.
    bool pocketed_this_frame = false;
    bool is_passive = false;

    /// No motion rules apply: the ball is gone, dead or falling into a pocket.
    bool off_table() const { return gone || in_graveyard || !alive || falling; }
};

}  // namespace game

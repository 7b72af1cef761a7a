#pragma once
// What a wisp's arrival does to the run it flies in. The wisp flies, looks and finds its target
// itself; what its cargo does to a table ball or a point of the table (statuses, moves, spawns,
// the buff) is the round's, and the run's senders hand each wisp the landing that does it.

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class Ball;
struct WispCargo;

class WispLanding {
public:
    virtual ~WispLanding() = default;

    /// A random active ball for a wisp allowed to retarget once its own is gone; null when
    /// there is none.
    virtual Ball* pick_new_target() = 0;
    /// The cargo's actions at `at`, on `ball` for as long as it is there.
    virtual void land(const WispCargo& cargo, engine::Handle<Ball> ball, engine::Vec2 at) = 0;
};

}  // namespace game

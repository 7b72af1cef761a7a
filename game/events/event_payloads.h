#pragma once
// What each event carries. Objects that may be freed while an event waits in the queue or while
// a burning listener waits for its second run travel as handles; `gone()` tells that one the
// event was raised with has been freed since, which ends a broadcast and drops a side's run.
// Every field has a default, so a raising site names only what it carries.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/events/listener_handle.h"

namespace game {

class Ball;
class BallItem;
class Pocket;

/// Events that carry nothing: a round starting or ending, a cushion touched, a shop visit.
struct NoPayload {
    bool gone() const { return false; }
};

/// "SPAWN": what placed the ball.
struct Placement {
    /// The item or rule that placed it: "setup" for a round's rack, "" for the round's start.
    std::string source{};
    /// The side that changed when a transform placed it anew; -1 for every side or not said.
    int side = -1;
    bool gone() const { return false; }
};

/// "SPAWN-ANOTHER": a ball placed or brought back during play.
struct BallPlaced {
    engine::Handle<Ball> ball{};
    bool gone() const;
};

/// "SCORE-CHANGE" (a listener's score moved by this much) and "GAIN-MONEY".
struct Amount {
    int64_t amount = 0;
    bool gone() const { return false; }
};

/// "SHOOT": the cue ball's impulse.
struct Shot {
    engine::Vec2 impulse{};
    bool gone() const { return false; }
};

/// "POCKET-ANOTHER" to the others, then "POCKET" to the ball that went down.
struct Pocketing {
    engine::Handle<Ball> ball{};
    /// The item as it went down; the ball may change or go afterwards.
    std::shared_ptr<const BallItem> item{};
    /// A table pocket, a hole, or a `VirtualPocket` when an ability scored the ball in place.
    engine::Handle<Pocket> pocket{};
    /// Where the pocketing shows: the pocket's position.
    engine::Vec2 position{};
    int64_t score = 0;
    /// Owns the stand-in pocket of a "POCKET" raised without one, for as long as this lives.
    std::shared_ptr<Pocket> stand_in{};
    bool gone() const;
};

/// "HIT": the ball touched.
struct Contact {
    engine::Handle<Ball> other{};
    bool gone() const;
};

/// "BUFF": a gain (with any bonus) about to land on the listener.
struct Buff {
    int64_t amount = 0;
    /// Sent on by a MOSS, which does not pass it on again.
    bool moss = false;
    bool gone() const { return false; }
};

/// "SCORE": points added to the round.
struct ScoreAdded {
    int64_t amount = 0;
    /// The ball they came from, or none.
    engine::Handle<Ball> source{};
    bool gone() const;
};

/// "MAX-ROLL": the dice that rolled its highest.
struct DiceRoll {
    engine::Handle<Ball> dice{};
    bool gone() const;
};

/// "TRANSFORM-ANOTHER", "UPGRADE-BALL" and "SELL-ANOTHER": the listener transformed, upgraded
/// or sold.
struct Affected {
    ListenerHandle listener{};
    bool gone() const { return listener.was_freed(); }
};

/// "BUY-ANOTHER" and "BUY": a shop ball bought, and the ball it was merged into, or none.
struct Purchase {
    ListenerHandle bought{};
    ListenerHandle merged_into{};
    bool gone() const { return bought.was_freed() || merged_into.was_freed(); }
};

}  // namespace game

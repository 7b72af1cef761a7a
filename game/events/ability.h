#pragma once
// What one run of one side's ability sees: the game it acts through, the listener it belongs
// to, its level and side, and what the event carries. The event system only hands the game on:
// the abilities, above the round driver, are the ones that act through it.

#include <string>

#include "engine/core/math.h"

namespace game {

class BallItem;
class EventListener;
class EventManager;
class GameManager;

template <class P>
struct Ability {
    GameManager& game;
    EventManager& events;
    EventListener& self;
    BallItem& item;
    /// The id of the side that runs: the copy id when one is set.
    const std::string& id;
    /// The item's level, read once before the first run; a burning listener's second run keeps it.
    int level;
    /// 0, or 1 for the mixed-in side.
    int side;
    /// The listener's position, where most abilities show their effects.
    engine::Vec2 position;
    const P& payload;
};

}  // namespace game

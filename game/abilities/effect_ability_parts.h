#pragma once
// The "POCKET" and "SPAWN" tables are written in two files: the abilities that change what is
// already on the table (effect_abilities.cpp) and those that add balls and pickups to it
// (adding_abilities.cpp). This is what both share.

#include <string>

#include "engine/core/math.h"
#include "game/events/ability_table.h"
#include "game/events/event_payloads.h"
#include "game/run/spawner.h"
#include "game/table/ball.h"

namespace game {

class GameManager;

namespace effect_parts {

/// Where the ability's wisps and effects start: the pocket the ball fell into (or the ball,
/// pocketed by an ability), or the ball just placed.
inline engine::Vec2 effect_position(const Ability<Pocketing>& a) {
    return a.payload.position;
}
inline engine::Vec2 effect_position(const Ability<Placement>& a) {
    return a.position;
}

/// The table ball the ability belongs to, still there after its pocketing; null for a cube.
template <class P>
Ball* own_ball(Ability<P>& a) {
    return dynamic_cast<Ball*>(&a.self.listener_object());
}

/// A spawn wisp for a ball of `id`, started at `def.from`; an id without a record is reported
/// and nothing is sent.
void send_ball(GameManager& game, const std::string& id, SpawnDef def);

/// The entries of the abilities that add to the table.
void add_adding_abilities(AbilityTable<Pocketing>& pocket);
void add_adding_abilities(AbilityTable<Placement>& spawn);

}  // namespace effect_parts
}  // namespace game

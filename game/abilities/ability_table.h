#pragma once
// Abilities are tables from item id to what the item does for one event, grouped one file per
// family of events. The event manager looks an id up in the table of the event being delivered.

#include <functional>
#include <string>
#include <unordered_map>

#include "game/events/event_arg.h"
#include "game/events/event_listener.h"

namespace game {

class EventManager;
class Pocket;

/// Everything one run of one side's ability sees.
struct AbilityContext {
    EventManager& events;
    EventListener& self;
    BallItem& item;
    const EventArg& extra1;
    const EventArg& extra2;
    int level;  ///< the item's level, read once before the first run
    int side;   ///< 0, or 1 for the mixed-in side
    const std::string& id;
    /// Where the ability's effects show: the pocket's position for a pocket ability that has a
    /// real pocket, else the listener's.
    engine::Vec2 position;
    /// Pocket abilities only: extra1's pocket, or a virtual one standing in for a pocketing
    /// without a pocket.
    Pocket* pocket = nullptr;
};

using Ability = std::function<void(AbilityContext&)>;
using AbilityTable = std::unordered_map<std::string, Ability>;

// The tables, by family. Each returns the same table every call.
const AbilityTable& shot_abilities();  // "SHOOT", "MAX-ROLL", "PICK-CANDY"
const AbilityTable& max_roll_abilities();
const AbilityTable& pick_candy_abilities();
const AbilityTable& score_change_abilities();  // score, buffs, placements, transforms, droplets
const AbilityTable& spawn_another_abilities();
const AbilityTable& buff_abilities();
const AbilityTable& score_abilities();
const AbilityTable& reach_score_abilities();
const AbilityTable& round_end_abilities();
const AbilityTable& transform_abilities();
const AbilityTable& transform_another_abilities();
const AbilityTable& pickup_droplet_abilities();
const AbilityTable& enter_shop_abilities();
const AbilityTable& hit_abilities();  // contacts
const AbilityTable& hit_wall_abilities();
const AbilityTable& round_start_abilities();
const AbilityTable& pocket_another_abilities();
const AbilityTable& shop_reroll_abilities();  // shop events
const AbilityTable& shop_buy_another_abilities();
const AbilityTable& shop_buy_abilities();
const AbilityTable& shop_sell_abilities();
const AbilityTable& shop_sell_self_abilities();
const AbilityTable& shop_upgrade_abilities();
/// Pocket and placement abilities, run through the pocket and spawn gates.
const AbilityTable& pocket_effect_abilities();
const AbilityTable& spawn_effect_abilities();

}  // namespace game

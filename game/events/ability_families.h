#pragma once
// The ability tables the event system delivers to, declared here and defined in game/abilities/,
// one file per family of events, in the order the rules give them:
//
//   shot_abilities.cpp            "SHOOT", "MAX-ROLL", "PICK-CANDY"
//   score_abilities.cpp           "SCORE-CHANGE", "SPAWN-ANOTHER", "BUFF", "SCORE", "REACH-SCORE",
//                                 "ROUND-END", "TRANSFORM", "TRANSFORM-ANOTHER", "PICKUP-DROPLET",
//                                 "ENTER-SHOP"
//   contact_abilities.cpp         "HIT", "HIT-WALL"
//   round_start_abilities.cpp     "ROUND-START"
//   pocket_another_abilities.cpp  "POCKET-ANOTHER"
//   shop_abilities.cpp            "REROLL-SHOP", "BUY-ANOTHER", "BUY", "SELL-ANOTHER",
//                                 "SELL-SELF", "UPGRADE-BALL"
//   effect_abilities.cpp          "POCKET", "SPAWN" (an item's own pocketing and placement)
//
// Adding an ability is one entry in its family's table; a sequence of it that waits lives in the
// same file and runs in the game's task scope (`game.run(...)`), taking handles and values and
// re-checking the handles after each wait. Each accessor returns the same table every call.

#include "game/events/ability_table.h"
#include "game/events/event_payloads.h"

namespace game {

const AbilityTable<Shot>& shot_abilities();
const AbilityTable<DiceRoll>& max_roll_abilities();
const AbilityTable<NoPayload>& pick_candy_abilities();

const AbilityTable<Amount>& score_change_abilities();
const AbilityTable<BallPlaced>& spawn_another_abilities();
const AbilityTable<Buff>& buff_abilities();
const AbilityTable<ScoreAdded>& score_abilities();
const AbilityTable<NoPayload>& reach_score_abilities();
const AbilityTable<NoPayload>& round_end_abilities();
const AbilityTable<NoPayload>& transform_abilities();
const AbilityTable<Affected>& transform_another_abilities();
const AbilityTable<NoPayload>& pickup_droplet_abilities();
const AbilityTable<NoPayload>& enter_shop_abilities();

const AbilityTable<Contact>& hit_abilities();
const AbilityTable<NoPayload>& hit_wall_abilities();

const AbilityTable<NoPayload>& round_start_abilities();

const AbilityTable<Pocketing>& pocket_another_abilities();

const AbilityTable<NoPayload>& shop_reroll_abilities();
const AbilityTable<Purchase>& shop_buy_another_abilities();
const AbilityTable<Purchase>& shop_buy_abilities();
const AbilityTable<Affected>& shop_sell_abilities();
const AbilityTable<NoPayload>& shop_sell_self_abilities();
const AbilityTable<Affected>& shop_upgrade_abilities();

const AbilityTable<Pocketing>& pocket_effect_abilities();
const AbilityTable<Placement>& spawn_effect_abilities();

}  // namespace game

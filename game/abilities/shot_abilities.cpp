// Abilities on shots, dice rolls and candy.

#include "game/abilities/ability_families.h"
#include "game/table/ball.h"
#include "game/table/passive_item.h"

namespace game {

namespace {

/// Each shot starts a taco's count of the shot's pocketings again.
void restart_count(Ability<Shot>& a) {
    if (auto* snack = dynamic_cast<PassiveItem*>(&a.self)) snack->reset_count();
}

}  // namespace

const AbilityTable<Shot>& shot_abilities() {
    static const AbilityTable<Shot> TABLE = {
        {"CLASSIC_TACO", restart_count},
        {"CRUNCHY_TACO", restart_count},
        {"PARROT",
         [](Ability<Shot>& a) {
             if (auto* parrot = dynamic_cast<Ball*>(&a.self))
                 parrot->set_variable("PARROT-USES", 0.0);
         }},
        {"RAINBOW_TACO", restart_count},
        {"VEGGIE_TACO", restart_count},
    };
    return TABLE;
}

const AbilityTable<DiceRoll>& max_roll_abilities() {
    static const AbilityTable<DiceRoll> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& pick_candy_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

}  // namespace game

// Abilities on shots, dice rolls and candy.

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<Shot>& shot_abilities() {
    static const AbilityTable<Shot> TABLE;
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

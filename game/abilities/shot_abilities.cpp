// Abilities on shots, dice rolls and candy.

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& shot_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& max_roll_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& pick_candy_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

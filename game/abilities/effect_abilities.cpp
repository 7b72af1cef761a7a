// Pocket abilities (an item's own pocketing) and placement abilities (its arrival on the table).

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& pocket_effect_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& spawn_effect_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

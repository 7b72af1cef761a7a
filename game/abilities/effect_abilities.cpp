// Pocket abilities (an item's own pocketing) and placement abilities (its arrival on the table).

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<Pocketing>& pocket_effect_abilities() {
    static const AbilityTable<Pocketing> TABLE = {
        {"RED-APPLE", NO_ABILITY},
    };
    return TABLE;
}

const AbilityTable<Placement>& spawn_effect_abilities() {
    static const AbilityTable<Placement> TABLE = {
        {"CONSTELLATION", NO_ABILITY},
        {"blank-stare", NO_ABILITY},
    };
    return TABLE;
}

}  // namespace game

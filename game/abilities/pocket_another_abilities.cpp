// Abilities on another ball being pocketed.

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<Pocketing>& pocket_another_abilities() {
    static const AbilityTable<Pocketing> TABLE = {
        {"CUBERT", NO_ABILITY},
        {"ROBOCOOK", NO_ABILITY},
    };
    return TABLE;
}

}  // namespace game

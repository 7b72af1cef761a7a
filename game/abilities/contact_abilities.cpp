// Abilities on contacts: ball against ball, and ball against cushion.

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& hit_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& hit_wall_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

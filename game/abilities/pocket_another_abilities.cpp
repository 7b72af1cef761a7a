// Abilities on another ball being pocketed.

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& pocket_another_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

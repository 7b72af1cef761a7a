// Abilities on the start of a round.

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& round_start_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

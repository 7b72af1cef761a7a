// Abilities on the start of a round.

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<NoPayload>& round_start_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

}  // namespace game

// Abilities on contacts: ball against ball, and ball against cushion.

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<Contact>& hit_abilities() {
    static const AbilityTable<Contact> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& hit_wall_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

}  // namespace game

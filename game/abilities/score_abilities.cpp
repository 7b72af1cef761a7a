// Abilities on score, round end, buffs, placements, transforms, droplets and the shop entry.

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& score_change_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& spawn_another_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& buff_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& score_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& reach_score_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& round_end_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& transform_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& transform_another_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& pickup_droplet_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& enter_shop_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

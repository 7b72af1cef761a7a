// Abilities on shop events: rerolls, buying, selling and upgrades.

#include "game/abilities/ability_table.h"

namespace game {

const AbilityTable& shop_reroll_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& shop_buy_another_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& shop_buy_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& shop_sell_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& shop_sell_self_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

const AbilityTable& shop_upgrade_abilities() {
    static const AbilityTable TABLE = {};
    return TABLE;
}

}  // namespace game

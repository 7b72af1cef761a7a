// Abilities on shop events: rerolls, buying, selling and upgrades.

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<NoPayload>& shop_reroll_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

const AbilityTable<Purchase>& shop_buy_another_abilities() {
    static const AbilityTable<Purchase> TABLE;
    return TABLE;
}

const AbilityTable<Purchase>& shop_buy_abilities() {
    static const AbilityTable<Purchase> TABLE;
    return TABLE;
}

const AbilityTable<Affected>& shop_sell_abilities() {
    static const AbilityTable<Affected> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& shop_sell_self_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"STONKS", NO_ABILITY},
    };
    return TABLE;
}

const AbilityTable<Affected>& shop_upgrade_abilities() {
    static const AbilityTable<Affected> TABLE;
    return TABLE;
}

}  // namespace game

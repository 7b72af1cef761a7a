// Abilities on score, round end, buffs, placements, transforms, droplets and the shop entry.

#include "game/abilities/ability_families.h"

namespace game {

const AbilityTable<Amount>& score_change_abilities() {
    static const AbilityTable<Amount> TABLE;
    return TABLE;
}

const AbilityTable<BallPlaced>& spawn_another_abilities() {
    static const AbilityTable<BallPlaced> TABLE = {
        {"ROCKET", NO_ABILITY},
    };
    return TABLE;
}

const AbilityTable<Buff>& buff_abilities() {
    static const AbilityTable<Buff> TABLE = {
        {"EGG", NO_ABILITY},
        {"ROBOCOOK", NO_ABILITY},
    };
    return TABLE;
}

const AbilityTable<ScoreAdded>& score_abilities() {
    static const AbilityTable<ScoreAdded> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& reach_score_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& round_end_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& transform_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

const AbilityTable<Affected>& transform_another_abilities() {
    static const AbilityTable<Affected> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& pickup_droplet_abilities() {
    static const AbilityTable<NoPayload> TABLE;
    return TABLE;
}

const AbilityTable<NoPayload>& enter_shop_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"AMBER", NO_ABILITY},
    };
    return TABLE;
}

}  // namespace game

#pragma once
// The fixed rules of the shop's counter: what a reroll costs, and the chances that a new offer
// comes above level 1 or already mixed. Chances are thresholds out of 101: an offer passes when a
// whole number drawn from 0 to 100 is below the threshold.

#include "game/data/rarity.h"

#include <cstdint>

namespace game::rules {

/// Reroll number `n` of a visit (from 1): n + 1.5^n / 32, rounded; 2 in a daily run, 0 in a
/// creative one. Saturates long before a reroll could cost more than any money held.
int64_t reroll_cost(int n, bool daily, bool creative);

/// The thresholds of the level-3 test and, failing that, the level-2 test of an offer of that
/// rarity for the next round's index `level`. Rare and legendary offers never level up.
struct LevelThresholds {
    int level3 = 0;
    int level2 = 0;
};
LevelThresholds offer_level_thresholds(int level, RARITY rarity);

/// The threshold under which a new offer of that rarity comes mixed; 0 for rare and legendary.
int mixed_offer_threshold(int level, RARITY rarity);

}  // namespace game::rules

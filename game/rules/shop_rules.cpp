#include "game/rules/shop_rules.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

namespace {

/// Money saturates at the score cap; from this reroll on the cost stands at that cap.
constexpr int MAX_PRICED_REROLL = 80;
constexpr double PRICE_CAP = 1e12;
constexpr int MAX_MIX_THRESHOLD = 25;

}  // namespace

int64_t reroll_cost(int n, bool daily, bool creative) {
    if (creative) return 0;
    if (daily) return 2;
    int step = std::clamp(n, 1, MAX_PRICED_REROLL);
    double cost = std::min(step + std::pow(1.5, step) / 32.0, PRICE_CAP);
    return static_cast<int64_t>(std::llround(cost));
}

LevelThresholds offer_level_thresholds(int level, RARITY rarity) {
    switch (rarity) {
        case RARITY::COMMON:
            return {std::max(0, 2 * (level - 11)), std::max(0, 2 * (level - 3))};
        case RARITY::UNCOMMON:
            return {std::max(0, 2 * (level - 16)), std::max(0, 2 * (level - 6))};
        default:
            return {};
    }
}

int mixed_offer_threshold(int level, RARITY rarity) {
    int start = 0;
    switch (rarity) {
        case RARITY::COMMON:
            start = 4;
            break;
        case RARITY::UNCOMMON:
            start = 9;
            break;
        default:
            return 0;
    }
    // Half a point per round: a threshold of x.5 passes the same draws as x + 1.
    double threshold = std::clamp(0.5 * (level - start), 0.0, double(MAX_MIX_THRESHOLD));
    return static_cast<int>(std::ceil(threshold));
}

}  // namespace game::rules

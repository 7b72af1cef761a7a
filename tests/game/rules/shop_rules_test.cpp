/*
 * Pins the shop's price and chance tables as plain numbers. The functions take the reroll count or
 * round and return a value with no shop or player behind them, so a change of balance shows up
 * here as a changed number.
 */
#include "game/rules/shop_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::rules {
namespace {

TEST(ShopRules, ARerollCostsMoreEachTimeInAVisitButTwoInADailyAndNothingInCreative) {
    // Entry i is the price of reroll i + 1 of a visit, counted from 1.
    const std::vector<int64_t> costs = {1,  2,  3,  4,  5,  6,  8,  9,  10, 12,
                                        14, 16, 19, 23, 29, 37, 48, 64, 88, 124};
    for (size_t i = 0; i < costs.size(); ++i)
        EXPECT_EQ(reroll_cost(static_cast<int>(i) + 1, false, false), costs[i]) << i + 1;
    // The seventh reroll costs 8 in a normal run; creative wins when both flags are set.
    EXPECT_EQ(reroll_cost(7, true, false), 2);
    EXPECT_EQ(reroll_cost(7, true, true), 0);
    EXPECT_EQ(reroll_cost(1000, false, false), 1'000'000'000'000);
}

TEST(ShopRules, OffersLevelUpAndComeMixedMoreOftenInLaterRounds) {
    struct Case {
        int level;
        LevelThresholds common;
        LevelThresholds uncommon;
    };
    // The larger numbers grow by 2 a round from a start per rarity: common has 2 * (20 - 3) = 34
    // at level 20, uncommon 2 * (20 - 6) = 28.
    const Case cases[] = {
        {3, {0, 0}, {0, 0}},   {4, {0, 2}, {0, 0}},    {7, {0, 8}, {0, 2}},
        {10, {0, 14}, {0, 8}}, {12, {2, 18}, {0, 12}}, {20, {18, 34}, {8, 28}},
    };
    for (const Case& c : cases) {
        LevelThresholds common = offer_level_thresholds(c.level, RARITY::COMMON);
        LevelThresholds uncommon = offer_level_thresholds(c.level, RARITY::UNCOMMON);
        EXPECT_EQ(common.level3, c.common.level3) << c.level;
        EXPECT_EQ(common.level2, c.common.level2) << c.level;
        EXPECT_EQ(uncommon.level3, c.uncommon.level3) << c.level;
        EXPECT_EQ(uncommon.level2, c.uncommon.level2) << c.level;
    }
    EXPECT_EQ(offer_level_thresholds(40, RARITY::RARE).level2, 0);
    // Half a point per round, rounded up; capped at 25.
    const std::vector<std::pair<int, int>> common_mix = {{4, 0}, {5, 1},   {6, 1},  {7, 2},
                                                         {8, 2}, {53, 25}, {90, 25}};
    // Common counts from level 4: level 7 gives 3 / 2 = 1.5, so 2.
    for (auto [level, threshold] : common_mix)
        EXPECT_EQ(mixed_offer_threshold(level, RARITY::COMMON), threshold) << level;
    // Uncommon counts from level 9, so 58 gives 49 / 2 = 24.5, rounded up to the cap of 25.
    EXPECT_EQ(mixed_offer_threshold(9, RARITY::UNCOMMON), 0);
    EXPECT_EQ(mixed_offer_threshold(10, RARITY::UNCOMMON), 1);
    EXPECT_EQ(mixed_offer_threshold(58, RARITY::UNCOMMON), 25);
    EXPECT_EQ(mixed_offer_threshold(58, RARITY::LEGENDARY), 0);
}

}  // namespace
}  // namespace game::rules

/*
 * Pins the date window of the Christmas set: 1 December gives exactly that set, 30 November gives
 * none.
 */
#include "game/rules/season_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules = game::rules;
using testing::ElementsAre;

TEST(SeasonRules, ChristmasSetInDecemberOnly) {
    EXPECT_THAT(rules::get_seasonal_sets_for_date({2024, 12, 1}), ElementsAre("CHRISTMAS"));
    EXPECT_TRUE(rules::get_seasonal_sets_for_date({2024, 11, 30}).empty());
}

/*
 * Pins the daily numbers: the weekday gives a level, the level gives money, snacks and cocktails,
 * and one number gives the four thresholds that a score is measured against for its medal.
 */
#include "game/rules/daily_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules = game::rules;
using testing::ElementsAre;

TEST(DailyRules, DailyNumbersByWeekday) {
    struct Case {
        int weekday, level;
        int64_t money;
        int snacks, cocktails;
    };
    // 0 is Sunday.
    for (auto [weekday, level, money, snacks, cocktails] : std::vector<Case>{{1, 5, 50, 2, 1},
                                                                             {2, 6, 60, 3, 2},
                                                                             {3, 7, 70, 3, 2},
                                                                             {4, 8, 80, 3, 2},
                                                                             {5, 9, 90, 4, 3},
                                                                             {6, 10, 100, 4, 3},
                                                                             {0, 11, 110, 4, 3}}) {
        // Only the level comes from the weekday: 1 gives 5, and Sunday's 0 acts as a seventh day
        // and gives 11. The other values are asked for by level, so a wrong level fails them too.
        int got = rules::get_daily_level(weekday);
        EXPECT_EQ(got, level) << weekday;
        EXPECT_EQ(rules::get_daily_money(got), money);
        EXPECT_EQ(rules::get_daily_snacks(got), snacks);
        EXPECT_EQ(rules::get_daily_cocktails(got), cocktails);
    }
    EXPECT_EQ(rules::get_daily_snacks(30), 4);
    EXPECT_EQ(rules::get_daily_cocktails(0), 0);
    EXPECT_STREQ(rules::get_daily_diff_id(), "diff_3");
}

TEST(DailyRules, MedalThresholdsAndMedals) {
    // The steps are a quarter, a half, the whole and the double. For 1 that is 0.25, 0.5, 1 and 2,
    // rounded to 0, 1, 1 and 2.
    EXPECT_THAT(rules::get_daily_thresholds(1), ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(rules::get_daily_thresholds(100), ElementsAre(25, 50, 100, 200));
    EXPECT_THAT(rules::get_daily_thresholds(6), ElementsAre(2, 3, 6, 12));  // 1.5 rounds up
    auto t = rules::get_daily_thresholds(100);
    struct Case {
        int64_t score;
        int medal;
    };
    // Reaching a threshold exactly earns its medal: 24 gives 0, 25 gives 1.
    for (auto [score, medal] : std::vector<Case>{
             {0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {100, 3}, {199, 3}, {200, 4}, {999, 4}})
        EXPECT_EQ(rules::get_medal_from_score_and_thresholds(score, t), medal) << score;
}

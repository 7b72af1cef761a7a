/*
 * Pins the fixed rule tables of Global to literal numbers: rack and pocket neighbours, shots,
 * tickets, cubes, required scores, daily values and medals. Levels count from 0, so level 9 is the
 * tenth round. Nearly all the calls are static and need no setup; the cube test builds a Global
 * because its answers also depend on the seed text. The tables lean on each other: required scores
 * square the effective round, and the daily numbers are computed from the level that the weekday
 * gives.
 */
#include "game/run/ball_item.h"
#include "game/services/global.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using game::Global;
using testing::ElementsAre;

TEST(RuleTables, RackAndPocketNeighbours) {
    // The 15 spots form a triangle with rows 0, 1-2, 3-5, 6-9 and 10-14. Spot 4 is the middle of
    // the third row, so it touches 1 and 2 above, 3 and 5 beside it, and 7 and 8 below.
    // ElementsAre also fixes the ascending order.
    EXPECT_THAT(Global::get_adjacent_indices(4), ElementsAre(1, 2, 3, 5, 7, 8));
    // The three corners of the triangle touch just two spots each.
    for (int spot : {0, 10, 14}) EXPECT_EQ(Global::get_adjacent_indices(spot).size(), 2u) << spot;
    EXPECT_THAT(Global::get_adjacent_indices(7), ElementsAre(3, 4, 6, 8, 11, 12));
    // 15 is the first index past the rack; indices outside 0 to 14 give an empty list and not an
    // error.
    EXPECT_TRUE(Global::get_adjacent_indices(15).empty());
    EXPECT_TRUE(Global::get_adjacent_indices(-1).empty());
    // Every neighbour relation goes both ways.
    for (int a = 0; a < 15; ++a)
        for (int b : Global::get_adjacent_indices(a))
            EXPECT_THAT(Global::get_adjacent_indices(b), testing::Contains(a)) << a << "-" << b;
    // The six pockets form a ring, listed as previous and then next, so pocket 0 wraps back to 5
    // and pocket 5 wraps on to 0.
    EXPECT_THAT(Global::get_adjacent_indices_pockets(0), ElementsAre(5, 1));
    EXPECT_THAT(Global::get_adjacent_indices_pockets(5), ElementsAre(4, 0));
}

TEST(RuleTables, ShotsPerLevel) {
    struct Case {
        int level, shots;
    };
    // Both ends are flat: a negative level gives the same 5 shots as level 0, and level 12 gives
    // no more than the 9 of level 9.
    for (auto [level, shots] :
         std::vector<Case>{{0, 5}, {1, 5}, {2, 6}, {5, 7}, {9, 9}, {12, 9}, {-3, 5}})
        EXPECT_EQ(Global::get_shots_for_level(level), shots) << level;
}

TEST(RuleTables, TicketRoundsAndCocktailCountdown) {
    std::vector<int> snack, cocktail;
    for (int level = 0; level < 24; ++level) {
        if (Global::does_level_give_snack_ticket(level)) snack.push_back(level);
        if (Global::does_level_unlock_cocktail(level)) cocktail.push_back(level);
    }
    // Snack tickets fall on every odd level. Cocktails come after gaps of 3, 3 and 4 levels, a
    // pattern that repeats every ten: 3, 6, 9, then 13, 16, 19.
    EXPECT_THAT(snack, ElementsAre(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23));
    EXPECT_THAT(cocktail, ElementsAre(3, 6, 9, 13, 16, 19, 23));
    std::vector<int> left;
    for (int level = 0; level < 10; ++level)
        left.push_back(Global::get_rounds_left_for_cocktail(level));
    // On a level that unlocks a cocktail, the countdown already points to the next one and doesn't
    // show 0. Level 3 gives 3, for level 6, and level 9 gives 4, for level 13.
    EXPECT_THAT(left, ElementsAre(3, 2, 1, 3, 2, 1, 3, 2, 1, 4));
}

TEST(RuleTables, CubeLevelsFollowTheDifficultyRhythm) {
    Global global;
    game::DifficultyResource every_fourth, every_third, none;
    // cursedBallAmount selects a rhythm and is not a count of cubes: 1 means every fourth level, 2
    // every third, and 3 none at all.
    every_fourth.cursedBallAmount = 1;
    every_third.cursedBallAmount = 2;
    none.cursedBallAmount = 3;
    struct Case {
        const game::DifficultyResource* diff;
        int level, gain, amount;
    };
    // gain is what the level itself adds, and amount is the running total including it. With
    // every_third, levels 2 and 5 add one each, so level 6 adds 0 and still totals 2. Level 11 is
    // the twelfth round, on which both rhythms would add a cube, so the zeros for none and nullptr
    // are real tests.
    for (auto [diff, level, gain, amount] : std::vector<Case>{{&every_third, 0, 0, 0},
                                                              {&every_third, 1, 0, 0},
                                                              {&every_third, 2, 1, 1},
                                                              {&every_third, 5, 1, 2},
                                                              {&every_third, 6, 0, 2},
                                                              {&every_fourth, 2, 0, 0},
                                                              {&every_fourth, 3, 1, 1},
                                                              {&every_fourth, 7, 1, 2},
                                                              {&none, 11, 0, 0},
                                                              {nullptr, 11, 0, 0}}) {
        EXPECT_EQ(global.get_cursed_ball_gain_for_level(level, diff), gain) << level;
        EXPECT_EQ(global.get_cursed_ball_amount_for_level(level, diff), amount) << level;
    }
    global.seed_text = "zorvel";
    // This seed text replaces the rhythm of the difficulty: one cube at level 0, even for none,
    // and nothing more later. That's why every_third gains 0 at level 2 and the total at level 9
    // is still 1.
    EXPECT_EQ(global.get_cursed_ball_gain_for_level(0, &none), 1);
    EXPECT_EQ(global.get_cursed_ball_gain_for_level(2, &every_third), 0);
    EXPECT_EQ(global.get_cursed_ball_amount_for_level(9, &every_third), 1);
}

TEST(RuleTables, RequiredScoresAcrossLevelsAndModifiers) {
    game::CueResource plus_ten, zero_cue;
    plus_ten.score_requirement_modifier = 10;
    struct Case {
        int level, diff_percent;
        const game::CueResource* cue;
        int64_t want;
    };
    // The base is the effective round squared: level 9 gives 10 * 10 = 100 and level 21 gives 23 *
    // 23 = 529. The percentages of difficulty and cue multiply, 1.25 * 1.10 = 1.375, and the
    // fraction of 137.5 is dropped. Without a cue, only the difficulty counts.
    for (auto [level, d, cue, want] :
         std::vector<Case>{{0, 0, nullptr, 1},
                           {1, 0, nullptr, 4},
                           {9, 0, nullptr, 100},
                           {20, 0, nullptr, 441},
                           {21, 0, nullptr, 529},
                           {22, 0, nullptr, 625},
                           {23, 0, nullptr, 784},
                           {24, 0, nullptr, 1089},
                           {25, 0, nullptr, 1764},
                           {30, 0, nullptr, 294849},  // round 543
                           {9, 25, &plus_ten, 137},   // 100 * 1.375
                           {9, 25, &zero_cue, 125},   // a cue of 0 % leaves 1 + d / 100
                           {9, 25, nullptr, 125},
                           {3, 50, nullptr, 24}}) {
        EXPECT_EQ(Global::get_required_score(level, d, cue), want) << level << " " << d;
    }
    // Up to level 20 the effective round is level + 1; from level 21 it runs ahead, with 23
    // instead of 22.
    EXPECT_EQ(Global::effective_round(20), 21);
    EXPECT_EQ(Global::effective_round(21), 23);
    EXPECT_EQ(Global::effective_round(29), 286);
}

TEST(RuleTables, EndlessRequiredScoresSaturateAtTheCap) {
    int64_t previous = 0;
    for (int level = 40; level < 2000; level += 7) {
        int64_t score = Global::get_required_score(level, 100, nullptr);
        // Equal scores are allowed because the curve turns flat at the cap. An overflow to a
        // negative number would fail here, as previous starts at 0.
        EXPECT_GE(score, previous) << level;
        EXPECT_LE(score, game::BallItem::SCORE_CAP) << level;
        previous = score;
    }
    EXPECT_EQ(Global::get_required_score(53, 0, nullptr), game::BallItem::SCORE_CAP);
    // A level far past the cap must still return the cap exactly, with no overflow on the way.
    EXPECT_EQ(Global::get_required_score(100000, 0, nullptr), game::BallItem::SCORE_CAP);
}

TEST(RuleTables, DailyNumbersByWeekday) {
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
        int got = Global::get_daily_level(weekday);
        EXPECT_EQ(got, level) << weekday;
        EXPECT_EQ(Global::get_daily_money(got), money);
        EXPECT_EQ(Global::get_daily_snacks(got), snacks);
        EXPECT_EQ(Global::get_daily_cocktails(got), cocktails);
    }
    // Snacks stop at 4 however high the level is, and level 0 has no cocktails.
    EXPECT_EQ(Global::get_daily_snacks(30), 4);
    EXPECT_EQ(Global::get_daily_cocktails(0), 0);
    EXPECT_STREQ(Global::get_daily_diff_id(), "diff_3");
}

TEST(RuleTables, MedalThresholdsAndMedals) {
    // The four steps are a quarter, half, all and twice the required score, rounded to whole
    // numbers. For 1 that is 0.25 to 0 and 0.5 to 1, so two steps may coincide.
    EXPECT_THAT(Global::get_daily_thresholds(1), ElementsAre(0, 1, 1, 2));
    EXPECT_THAT(Global::get_daily_thresholds(100), ElementsAre(25, 50, 100, 200));
    EXPECT_THAT(Global::get_daily_thresholds(6), ElementsAre(2, 3, 6, 12));  // 1.5 rounds up
    auto t = Global::get_daily_thresholds(100);
    struct Case {
        int64_t score;
        int medal;
    };
    // The medal is the number of thresholds reached, and meeting one exactly is enough: 24 gives
    // 0, 25 gives 1. Beyond the last threshold it stays at 4.
    for (auto [score, medal] : std::vector<Case>{
             {0, 0}, {24, 0}, {25, 1}, {49, 1}, {50, 2}, {100, 3}, {199, 3}, {200, 4}, {999, 4}})
        EXPECT_EQ(Global::get_medal_from_score_and_thresholds(score, t), medal) << score;
}

/*
 * Checks the score a level asks for: the level becomes an effective round, its square is the base,
 * and the difficulty and cue percentages multiply it. Growth turns steep at high levels, so the
 * remaining tests make sure that huge rounds and modifiers end at the score cap.
 */
#include "game/rules/required_score.h"
#include "game/data/ball_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules = game::rules;

TEST(RequiredScore, RequiredScoresAcrossLevelsAndModifiers) {
    game::CueResource plus_ten, zero_cue;
    plus_ten.score_requirement_modifier = 10;
    struct Case {
        int level, diff_percent;
        const game::CueResource* cue;
        int64_t want;
    };
    // Up to level 20 the round is level + 1, so level 9 asks for 10 * 10 = 100. From level 21 a
    // doubling extra is added: 1, 2, 4, 8 and so on. Level 25 gives 26 + 16 = 42, squared 1764.
    // The product of the modifiers is cut, not rounded: 137.5 becomes 137.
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
        EXPECT_EQ(rules::get_required_score(level, d, cue), want) << level << " " << d;
    }
    EXPECT_EQ(rules::effective_round(20), 21);
    EXPECT_EQ(rules::effective_round(21), 23);
    EXPECT_EQ(rules::effective_round(29), 286);
}

TEST(RequiredScore, TheLargestModifiersMultiplyWithoutOverflow) {
    game::CueResource huge;
    huge.score_requirement_modifier = rules::MAX_SCORE_REQUIREMENT_MODIFIER;
    EXPECT_DOUBLE_EQ(rules::score_multiplier(rules::MAX_SCORE_REQUIREMENT_MODIFIER, &huge),
                     100100.0 * 100100.0 / 10000.0);
    // Adding 100 to this value would not fit in 32 bits, so the sum needs a wider type.
    huge.score_requirement_modifier = INT32_MAX;
    EXPECT_GT(rules::score_multiplier(INT32_MAX, &huge), 1e14);
    EXPECT_EQ(rules::get_required_score(0, INT32_MAX, &huge), game::BallItem::SCORE_CAP);
}

TEST(RequiredScore, EndlessRequiredScoresSaturateAtTheCap) {
    int64_t previous = 0;
    // A higher level must not ask for less, even where the cap takes over.
    for (int level = 40; level < 2000; level += 7) {
        int64_t score = rules::get_required_score(level, 100, nullptr);
        EXPECT_GE(score, previous) << level;
        EXPECT_LE(score, game::BallItem::SCORE_CAP) << level;
        previous = score;
    }
    // The round here is 54 + 2^32, whose square no longer fits in int64_t, so the cap has to apply
    // before the conversion.
    EXPECT_EQ(rules::get_required_score(53, 0, nullptr), game::BallItem::SCORE_CAP);
    EXPECT_EQ(rules::get_required_score(100000, 0, nullptr), game::BallItem::SCORE_CAP);
}

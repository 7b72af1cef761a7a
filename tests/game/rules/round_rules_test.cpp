/*
 * Pins the rules that depend on a position or a level: neighbours in the rack and among the
 * pockets, shots, tickets, cocktail unlocks and cursed balls. Levels count from 0, so an event on
 * every third level first falls on level 2.
 */
#include "game/rules/round_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rules = game::rules;
using testing::ElementsAre;

TEST(RoundRules, RackAndPocketNeighbours) {
    // The rack is a triangle numbered row by row: 0, then 1 and 2, then 3 to 5, down to 10 to 14.
    // Spot 4 touches two spots above, two beside and two below. The three corners touch two each,
    // and an index outside 0 to 14 has no neighbours.
    EXPECT_THAT(rules::get_adjacent_indices(4), ElementsAre(1, 2, 3, 5, 7, 8));
    for (int spot : {0, 10, 14}) EXPECT_EQ(rules::get_adjacent_indices(spot).size(), 2u) << spot;
    EXPECT_THAT(rules::get_adjacent_indices(7), ElementsAre(3, 4, 6, 8, 11, 12));
    EXPECT_TRUE(rules::get_adjacent_indices(15).empty());
    EXPECT_TRUE(rules::get_adjacent_indices(-1).empty());
    // Every neighbour relation goes both ways.
    for (int a = 0; a < 15; ++a)
        for (int b : rules::get_adjacent_indices(a))
            EXPECT_THAT(rules::get_adjacent_indices(b), testing::Contains(a)) << a << "-" << b;
    // Six pockets form a ring, with the previous one listed first, so 0 wraps back to 5 and 5
    // wraps on to 0.
    EXPECT_THAT(rules::get_adjacent_indices_pockets(0), ElementsAre(5, 1));
    EXPECT_THAT(rules::get_adjacent_indices_pockets(5), ElementsAre(4, 0));
}

TEST(RoundRules, ShotsPerLevel) {
    struct Case {
        int level, shots;
    };
    // One shot is added for every two levels: level 5 gives 5 + 2 = 7. The count stays between 5
    // and 9, even for level 12 or a negative level.
    for (auto [level, shots] :
         std::vector<Case>{{0, 5}, {1, 5}, {2, 6}, {5, 7}, {9, 9}, {12, 9}, {-3, 5}})
        EXPECT_EQ(rules::get_shots_for_level(level), shots) << level;
}

TEST(RoundRules, TicketRoundsAndCocktailCountdown) {
    std::vector<int> snack, cocktail;
    for (int level = 0; level < 24; ++level) {
        if (rules::does_level_give_snack_ticket(level)) snack.push_back(level);
        if (rules::does_level_unlock_cocktail(level)) cocktail.push_back(level);
    }
    EXPECT_THAT(snack, ElementsAre(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23));
    // Unlocks fall on levels ending in 3, 6 or 9, so the gap is three levels inside a ten and four
    // across its edge.
    EXPECT_THAT(cocktail, ElementsAre(3, 6, 9, 13, 16, 19, 23));
    std::vector<int> left;
    for (int level = 0; level < 10; ++level)
        left.push_back(rules::get_rounds_left_for_cocktail(level));
    // An unlocking level already counts towards the next one and never shows 0: level 3 has 3 left
    // until 6, and level 9 has 4 left until 13.
    EXPECT_THAT(left, ElementsAre(3, 2, 1, 3, 2, 1, 3, 2, 1, 4));
}

TEST(RoundRules, CubeLevelsFollowTheDifficultyRhythm) {
    game::DifficultyResource every_fourth, every_third, none;
    every_fourth.cursedBallAmount = 1;
    every_third.cursedBallAmount = 2;
    none.cursedBallAmount = 3;
    struct Case {
        const game::DifficultyResource* diff;
        int level, gain, amount;
    };
    // The gain is for the level itself, the amount is the total up to and including it. Every
    // third level pays on 2 and 5, so level 6 gains 0 and still holds 2.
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
        EXPECT_EQ(rules::get_cursed_ball_gain_for_level(level, diff, ""), gain) << level;
        EXPECT_EQ(rules::get_cursed_ball_amount_for_level(level, diff, ""), amount) << level;
    }
    // With "zorvel" the difficulty's rhythm no longer applies: one ball comes at level 0 even
    // where the setting gives none, level 2 adds nothing, and the total at level 9 is still 1.
    EXPECT_EQ(rules::get_cursed_ball_gain_for_level(0, &none, "zorvel"), 1);
    EXPECT_EQ(rules::get_cursed_ball_gain_for_level(2, &every_third, "zorvel"), 0);
    EXPECT_EQ(rules::get_cursed_ball_amount_for_level(9, &every_third, "zorvel"), 1);
}

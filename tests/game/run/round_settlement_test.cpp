/*
 * Checks the arithmetic behind a settled round without starting a game: the bonus coins for points
 * above the requirement, the batches they are paid in, the consolation for a loss, and where the
 * round leads. Coin n costs n points, and the tests tie the closed totals, the batches and the
 * leftover to that one rule. The functions are static and keep no state, so each case stands
 * alone.
 */
#include "game/run/round_settlement.h"

#include <gtest/gtest.h>

#include <numeric>

namespace game {
namespace {

using Outcome = RoundSettlement::Outcome;

// An excess of 5 buys coins at 1 and 2 points and leaves 2, too little for the third. For 1000, 44
// coins cost 44 * 45 / 2 = 990 and leave 10.
TEST(RoundSettlement, BonusCoinsForExcessScores) {
    struct Case {
        int64_t excess, coins, left;
    };
    for (auto [excess, coins, left] : std::vector<Case>{{0, 0, 0},
                                                        {1, 1, 0},
                                                        {2, 1, 1},
                                                        {3, 2, 0},
                                                        {5, 2, 2},
                                                        {6, 3, 0},
                                                        {100, 13, 9},
                                                        {1000, 44, 10}}) {
        EXPECT_EQ(RoundSettlement::bonus_coins(excess), coins) << excess;
        EXPECT_EQ(RoundSettlement::bonus_leftover(excess), left) << excess;
    }
}

// However the coins are grouped, the batches must add up to the same coins and leftover as the
// direct formulas, up to an excess near a million million.
TEST(RoundSettlement, BatchesPayEveryCoinAndKeepTheLeftover) {
    for (int64_t excess : {0LL, 1LL, 2LL, 100LL, 1000LL, 123456LL, 999'999'999'999LL}) {
        std::vector<BonusCoinBatches::Batch> batches = BonusCoinBatches::all(excess);
        int64_t coins = 0, cost = 0;
        for (const auto& b : batches) {
            coins += b.coins;
            cost += b.cost;
        }
        EXPECT_EQ(coins, RoundSettlement::bonus_coins(excess)) << excess;
        EXPECT_EQ(excess - cost, RoundSettlement::bonus_leftover(excess)) << excess;
        // What stays cannot buy the next coin.
        EXPECT_LT(excess - cost, coins + 1) << excess;
    }
}

TEST(RoundSettlement, BatchesGrowOnceTheWaitsAreShort) {
    std::vector<BonusCoinBatches::Batch> batches = BonusCoinBatches::all(1000);
    // The 33 single coins cost 1 to 33, 561 in all. Batches of 2 and 4 then take 69 and 150,
    // leaving 220. The last buys 5 coins at 40 to 44 for 210, and 10 points remain.
    ASSERT_EQ(batches.size(), 36u);
    for (size_t i = 0; i < 33; ++i) EXPECT_EQ(batches[i].coins, 1) << i;
    EXPECT_EQ(batches[33].coins, 2);  // the 34th step: the first doubled batch
    EXPECT_EQ(batches[33].cost, 34 + 35);
    EXPECT_EQ(batches[34].coins, 4);
    EXPECT_EQ(batches[35].coins, 5);  // 8 allowed, 220 points pay only 5 from cost 40 on
    // The waits shrink by less each time: 0.027, then 0.0243.
    EXPECT_NEAR(batches[0].wait, 0.37, 1e-9);
    EXPECT_NEAR(batches[1].wait, 0.343, 1e-9);
    EXPECT_NEAR(batches[2].wait, 0.3187, 1e-9);
    EXPECT_GE(batches[31].wait, RoundSettlement::BATCH_DOUBLING_WAIT);
    // Batch 32 is the first with a wait under the limit, yet it still holds one coin; doubling
    // starts with the batch after it.
    EXPECT_LT(batches[32].wait, RoundSettlement::BATCH_DOUBLING_WAIT);
}

// From cost 5, 11 points pay for 5 + 6, so two coins. From cost 34, 439 points pay for 34 to 44,
// which is 429, so eleven.
TEST(RoundSettlement, CoinsPayableFromALaterCost) {
    struct Case {
        int64_t next_cost, remaining, coins;
    };
    for (auto [k, r, want] : std::vector<Case>{
             {1, 0, 0}, {5, 4, 0}, {5, 5, 1}, {5, 11, 2}, {34, 439, 11}, {40, 220, 5}}) {
        EXPECT_EQ(RoundSettlement::coins_payable(k, r), want) << k << " " << r;
    }
}

TEST(RoundSettlement, LossPaysTenPlusTheRoundNumber) {
    EXPECT_EQ(RoundSettlement::loss_payment(0), 11);
    EXPECT_EQ(RoundSettlement::loss_payment(4), 15);
    EXPECT_EQ(RoundSettlement::ROUND_WIN_REWARD, 4);
    EXPECT_EQ(RoundSettlement::unused_shot_coins(3), 3);
    EXPECT_EQ(RoundSettlement::unused_shot_coins(0), 0);
}

// Only the exact target round wins the run. With target 10 that is level 9, as levels count from
// 0, and level 10 is an ordinary round again. A lost round ends the run only when no heart is
// left.
TEST(RoundSettlement, WhereASettledRoundLeads) {
    struct Case {
        bool won, hearts_gone;
        int level, target;
        Outcome want;
    };
    for (auto [won, gone, level, target, want] : std::vector<Case>{
             {true, false, 0, 10, Outcome::ROUND_OVER},
             {true, false, 9, 10, Outcome::RUN_WON},      // the target round
             {true, false, 10, 10, Outcome::ROUND_OVER},  // endless play past it
             {false, false, 9, 10, Outcome::ROUND_OVER},  // a heart left: play it again
             {false, true, 3, 10, Outcome::RUN_LOST},     // the last heart
         }) {
        EXPECT_EQ(RoundSettlement::outcome(won, gone, level, target), want)
            << won << gone << level << "/" << target;
    }
}

}  // namespace
}  // namespace game

/*
 * Turns the score beyond the requirement into coins whose price rises by one point each, and
 * decides where a settled round leads. BonusCoinBatches pays the same coins in steps, carrying
 * price, batch size and wait from call to call, and both rest on batch_cost and coins_payable.
 */
#include "game/run/round_settlement.h"

#include <algorithm>
#include <cmath>

namespace game {

// Sums a run of rising prices: two coins from a price of 3 cost 3 + 4, here 2 * 3 + 1 = 7.
int64_t RoundSettlement::batch_cost(int64_t next_cost, int64_t coins) {
    return coins * next_cost + coins * (coins - 1) / 2;
}

int64_t RoundSettlement::coins_payable(int64_t next_cost, int64_t remaining) {
    if (remaining < next_cost || next_cost < 1) return 0;
    // Solves m * m / 2 + k * m = remaining for m. With next_cost 1 and remaining 10, k is 0.5, the
    // root 4.5 and m 4, costing exactly 10.
    double k = static_cast<double>(next_cost) - 0.5;
    auto m = static_cast<int64_t>(
        std::floor(-k + std::sqrt(k * k + 2.0 * static_cast<double>(remaining))));
    // The closed form can land one off either way in floating point; settle it exactly.
    while (m > 0 && batch_cost(next_cost, m) > remaining) --m;
    while (batch_cost(next_cost, m + 1) <= remaining) ++m;
    return m;
}

int64_t RoundSettlement::bonus_coins(int64_t excess) {
    return coins_payable(1, excess);
}

int64_t RoundSettlement::bonus_leftover(int64_t excess) {
    return excess <= 0 ? excess : excess - batch_cost(1, bonus_coins(excess));
}

RoundSettlement::Outcome RoundSettlement::outcome(bool round_won, bool hearts_gone,
                                                  int level_number, int target_round) {
    // A won round never loses the run, even with hearts_gone set. Levels count from 0, so a target
    // of 10 is won at level 9.
    if (!round_won && hearts_gone) return Outcome::RUN_LOST;
    if (round_won && level_number == target_round - 1) return Outcome::RUN_WON;
    return Outcome::ROUND_OVER;
}

std::optional<BonusCoinBatches::Batch> BonusCoinBatches::next(int64_t remaining) {
    int64_t coins = std::min(batch_size_, RoundSettlement::coins_payable(next_cost_, remaining));
    if (coins <= 0) return std::nullopt;
    Batch batch;
    batch.coins = coins;
    batch.cost = RoundSettlement::batch_cost(next_cost_, coins);
    // The price moves on here but `remaining` is the caller's: it must subtract the batch's cost
    // before calling again.
    next_cost_ += coins;
    wait_ += (RoundSettlement::FASTEST_BONUS_WAIT - wait_) * RoundSettlement::BONUS_WAIT_EASE;
    // The new size applies from the following batch. From 0.4 the wait first falls below 0.11 on
    // the 33rd batch, so the 34th is the first that may hold two coins.
    if (wait_ < RoundSettlement::BATCH_DOUBLING_WAIT) batch_size_ *= 2;
    batch.wait = wait_;
    return batch;
}

std::vector<BonusCoinBatches::Batch> BonusCoinBatches::all(int64_t excess) {
    std::vector<Batch> out;
    BonusCoinBatches batches;
    while (std::optional<Batch> batch = batches.next(excess)) {
        excess -= batch->cost;
        out.push_back(*batch);
        if (!batches.can_continue(excess)) break;
    }
    return out;
}

}  // namespace game

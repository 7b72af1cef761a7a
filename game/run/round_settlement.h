#pragma once
// The arithmetic of settling a round: what a win pays (the reward, the bonus coins bought with
// the score beyond the requirement, one coin per unused shot), what a loss pays, and where the
// settled round leads. The driver's settlement plays these numbers out with its waits, sounds and
// floating numbers; keeping them here lets them be checked without a table.

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class RoundSettlement {
public:
    static constexpr int64_t ROUND_WIN_REWARD = 4;
    /// A lost round pays this plus the round number (the level plus one).
    static constexpr int64_t LOSS_PAYMENT_BASE = 10;

    // Waits of the settlement, in game seconds.
    static constexpr double WIN_REWARD_WAIT = 0.7;
    static constexpr double FIRST_BONUS_WAIT = 0.4;
    /// The bonus waits ease toward this by a tenth of the gap after every batch.
    static constexpr double FASTEST_BONUS_WAIT = 0.1;
    static constexpr double BONUS_WAIT_EASE = 0.1;
    /// Once the wait is below this, every batch is twice the size of the one before.
    static constexpr double BATCH_DOUBLING_WAIT = 0.11;
    static constexpr double SHOT_COIN_WAIT = 0.3;
    static constexpr double RESULT_WAIT = 1.0;

    /// With this cue the balls left on the table score before the requirement is tested.
    static constexpr const char* END_ROUND_CUE = "cue_end_round";
    static constexpr double END_ROUND_BALL_WAIT = 0.2;
    static constexpr double END_ROUND_AFTER_WAIT = 0.6;

    /// How many bonus coins `excess` points buy when the k-th coin costs k points: the largest
    /// n with n(n+1)/2 <= excess (0 for no excess).
    static int64_t bonus_coins(int64_t excess);
    /// The points `excess` keeps once every bonus coin is bought.
    static int64_t bonus_leftover(int64_t excess);
    /// What `coins` coins cost when the next one costs `next_cost`.
    static int64_t batch_cost(int64_t next_cost, int64_t coins);
    /// The most coins `remaining` points pay for, the next one costing `next_cost`.
    static int64_t coins_payable(int64_t next_cost, int64_t remaining);

    /// The money a lost round pays while hearts are left.
    static int64_t loss_payment(int level_number) { return LOSS_PAYMENT_BASE + level_number + 1; }
    /// The money for the shots a won round leaves unused.
    static int64_t unused_shot_coins(int shots_left) { return shots_left > 0 ? shots_left : 0; }

    /// Where a settled (non-daily) round leads.
    enum class Outcome { ROUND_OVER, RUN_WON, RUN_LOST };
    /// The run is won by winning its target round (level target - 1) and lost when the round
    /// took the last heart; anything else goes to the round-over screen and on to the shop.
    static Outcome outcome(bool round_won, bool hearts_gone, int level_number, int target_round);
};

/// The bonus coins of a won round, paid in growing batches with shrinking waits: the player
/// hears each coin at first and a quick rattle once the excess is large.
class BonusCoinBatches {
public:
    struct Batch {
        int64_t coins = 0;
        /// Points the batch takes from the score.
        int64_t cost = 0;
        /// The wait after paying it.
        double wait = 0.0;
    };

    /// The next batch for the `remaining` score; nothing once it buys no coin.
    std::optional<Batch> next(int64_t remaining);
    /// Whether the remaining score still covers the next coin after a batch.
    bool can_continue(int64_t remaining) const { return remaining >= next_cost_; }

    /// Every batch `excess` pays, in order.
    static std::vector<Batch> all(int64_t excess);

private:
    int64_t next_cost_ = 1;
    int64_t batch_size_ = 1;
    double wait_ = RoundSettlement::FIRST_BONUS_WAIT;
};

}  // namespace game

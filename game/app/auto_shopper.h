#pragma once
// The bot's shopping between rounds. Once the shop's opening pause is over it buys, cheapest
// first, every offer it can afford that raises what its rack scores: into an empty slot of the
// rack's triangle, by merging into a ball it holds, or, with the triangle full, in place of its
// lowest-scoring rack ball when the offer scores more (that ball is sold first). It rerolls while
// the reroll leaves it money for a ball, at most a few times a visit, and then presses play. It
// trades through the same drops as a player's, and draws no random number of its own, so a seed
// always shops the same way.

#include "engine/core/node.h"

namespace game {

class GameManager;
class ShopBall;
class ShopSlot;

class AutoShopper : public engine::Node {
public:
    static constexpr int MAX_REROLLS_PER_VISIT = 3;
    /// Money a reroll must leave: the price of the cheapest ball.
    static constexpr int64_t SPARE_AFTER_REROLL = 3;

    explicit AutoShopper(GameManager& game);

    /// Buys the best offer it can by its rule; false when there is none.
    bool buy_one();
    /// One visit's shopping, then play.
    void shop_visit();

private:
    void process(double delta) override;

    struct Choice {
        ShopBall* offer = nullptr;
        ShopSlot* target = nullptr;
        /// The rack ball sold to make room, when the triangle is full.
        ShopBall* replaced = nullptr;
        int64_t price = 0;
    };
    Choice best_choice() const;

    GameManager& game_;
};

}  // namespace game

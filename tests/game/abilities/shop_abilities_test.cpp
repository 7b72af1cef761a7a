// The abilities that answer the shop's events, each through the shop's own operations: a sale
// on the sell zone, a paid reroll, a purchase and a merge on the board.

#include "game/run/player_info.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_slot.h"
#include "game/table/camera.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using test::GameFixture;

/// A visit with the test's balls on the build board from slot 0 on.
struct ShopAbilityFixture : GameFixture {
    ShopManager& shop() { return game->shop; }

    void visit(const std::vector<std::pair<std::string, int>>& build) {
        use_deck({"1-BALL"});
        start_and_rack();
        game->camera.set_window_size({1280, 720});
        game->debug_round_end(true);
        answer(PopupKind::ROUND_OVER, "continue");
        ASSERT_TRUE(until([this] { return shop().is_open && shop().introt <= 0.0; }));
        shop().get_inventory_slots()[0]->empty();
        for (const auto& [id, level] : build) {
            BallItemPtr made = item(id);
            ASSERT_NE(made, nullptr) << id;
            made->level = level;
            ASSERT_TRUE(shop().obtain_ball_to_inventory(made));
        }
        frames(2);
    }
    ShopBall& at(int slot) {
        return *shop().get_inventory_slots()[static_cast<size_t>(slot)]->get_ball();
    }
    void sell(int slot) {
        at(slot).drop_onto(nullptr, /*over_sell_area=*/true);
        frames(2);
    }
};

TEST(ShopAbilities, ACauldronGrowsOnOtherSalesAndRerollsWhileUnderItsLimit) {
    ShopAbilityFixture f;
    f.visit({{"CAULDRON", 2}, {"1-BALL", 1}, {"1-BALL", 1}});
    ShopBall& cauldron = f.at(0);
    cauldron.set_score(9);
    f.sell(1);
    EXPECT_EQ(cauldron.get_score(), 11);
    f.sell(2);
    EXPECT_EQ(cauldron.get_score(), 11) << "at 2 x 5 it stops growing";
    cauldron.set_score(3);
    f.game->player_info.money = 10;
    ASSERT_TRUE(f.shop().reroll());
    EXPECT_EQ(cauldron.get_score(), 5);
}

TEST(ShopAbilities, SoldBallsPayOutByTheirOwnRule) {
    struct Row {
        const char* id;
        int level;
        int64_t score;
        int64_t extra_money;
    };
    for (const Row& row : std::vector<Row>{{"PIGGYBANK", 4, 10, 10},
                                           {"PIGGYBANK", 3, 10, 30},
                                           {"PIGGYBANK", 2, 10, 20},
                                           {"STONKS", 2, 10, 0}}) {
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        ShopAbilityFixture f;
        f.visit({{row.id, row.level}});
        ShopBall& ball = f.at(0);
        ball.set_score(row.score);
        int64_t price = ball.get_price();
        int64_t before = f.game->player_info.money;
        f.sell(0);
        EXPECT_EQ(f.game->player_info.money, before + price + row.extra_money);
    }
}

TEST(ShopAbilities, ABatteryGainsItsLevelOnEveryMergeAndPetFoodFeedsTheFrontBall) {
    ShopAbilityFixture f;
    f.visit({{"GOAT", 1}, {"BATTERY", 3}, {"APPLE", 1}, {"APPLE", 1}, {"PET_FOOD", 2}});
    ShopBall& battery = f.at(1);
    int64_t before = battery.get_score();
    ShopBall& merged = f.at(2);
    f.at(3).drop_onto(f.shop().get_inventory_slots()[2], false);
    f.frames(2);
    EXPECT_EQ(merged.ball_item->level, 2);
    EXPECT_EQ(battery.get_score(), before + 3);

    ShopBall& front = f.at(0);
    ASSERT_TRUE(front.ball_item->has_tag("TAG_FRIEND"));
    int64_t front_before = front.get_score();
    ShopBall& pet_food = f.at(4);
    pet_food.set_score(4);
    f.sell(4);
    EXPECT_EQ(front.get_score(), front_before + 4 + 2) << "its score, and its level for a friend";
}

TEST(ShopAbilities, OnlyOneShrimpAnswersAPurchase) {
    ShopAbilityFixture f;
    f.visit({{"SHRIMP", 1}, {"FRIED-SHRIMP", 1}});
    ShopBall* offer = f.shop().shop_slots[0]->get_ball();
    ASSERT_NE(offer, nullptr);
    f.game->player_info.money = 100;
    ASSERT_TRUE(f.shop().buy_offer(*offer));
    f.frames(2);
    EXPECT_EQ(offer->get_score(), offer->ball_item->get_default_score() + 1);
}

}  // namespace
}  // namespace game

// The abilities that answer the shop's events, each through the shop's own operations: a sale
// on the sell zone, a paid reroll, a purchase and a merge on the board.

#include "game/run/player_info.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_slot.h"
#include "game/table/camera.h"
#include "tests/game/support/ability_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using test::GameFixture;

/// A visit with the test's balls on the build board from slot 0 on.
struct ShopAbilityFixture : GameFixture {
    ShopManager& shop() { return ShopManager::of(*game); }

    /// Wins a round with `deck` as the build and waits for the shop to open.
    void enter(const std::vector<std::string>& deck) {
        // Plays a real round with the deck and wins it, so the shop opens with that build.
        // Abilities that answer the opening itself, like ZORVEL's, need this and not visit().
        use_deck(deck);
        start_and_rack();
        game->camera.set_window_size({1280, 720});
        game->debug_round_end(true);
        answer(PopupKind::ROUND_OVER, "continue");
        // Waits for the intro to end as well as for the opening. In a helper a failed ASSERT
        // returns only from the helper, so the calling test still goes on.
        ASSERT_TRUE(until([this] { return shop().is_open() && shop().get_introt() <= 0.0; }));
    }
    void visit(const std::vector<std::pair<std::string, int>>& build) {
        // A round can't be racked from nothing, so one plain ball is used to get here and then
        // removed. That frees slot 0, and the balls of `build` fill the slots in their order,
        // which the slot numbers in the tests rely on.
        enter({"1-BALL"});
        shop().get_inventory_slots()[0]->empty();
        for (const auto& [id, level] : build) {
            BallItemPtr made = item(id);
            ASSERT_NE(made, nullptr) << id;
            made->level = level;
            // The level is set before the ball is handed over. An obtain that fails is caught
            // here, since every later slot number would be off by one.
            ASSERT_TRUE(shop().obtain_ball_to_inventory(made));
        }
        frames(2);
    }
    ShopBall& at(int slot) {
        // The slot must hold a ball. It is looked up at each call, so after a merge or a sale it
        // gives whatever is there now.
        return *shop().get_inventory_slots()[static_cast<size_t>(slot)]->get_ball();
    }
    void sell(int slot) {
        // No target slot together with the sell flag makes the drop a sale, the same route as a
        // player's drag.
        at(slot).drop_onto(nullptr, /*over_sell_area=*/true);
        frames(2);
    }
    void merge(int from, int into) {
        // Dropping on an occupied slot merges, and the ball already in `into` is the one that
        // remains.
        at(from).drop_onto(shop().get_inventory_slots()[static_cast<size_t>(into)], false);
        frames(2);
    }
    /// Waits for the wisps in flight to land.
    void land() {
        ASSERT_TRUE(until([this] { return !services.global->wisps.has_active_wisp(); }));
    }
};

TEST(ShopAbilities, ACauldronGrowsOnOtherSalesAndRerollsWhileUnderItsLimit) {
    ShopAbilityFixture f;
    f.visit({{"CAULDRON", 2}, {"1-BALL", 1}, {"1-BALL", 1}});
    ShopBall& cauldron = f.at(0);
    cauldron.set_score(9);
    // The limit at level 2 is 2 x 5 = 10 and is tested before the gain, not after it. From 9 the
    // CAULDRON still gets its full 2 and ends on 11, above the limit; the next sale finds 11 and
    // adds nothing.
    f.sell(1);
    EXPECT_EQ(cauldron.get_score(), 11);
    f.sell(2);
    EXPECT_EQ(cauldron.get_score(), 11) << "at 2 x 5 it stops growing";
    // Back below the limit, so that the reroll has something to show: 3 + 2 = 5.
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
    // All PIGGYBANK rows hold a score of 10, so the pay can be compared across levels: 20 at level
    // 2 and 30 at level 3, but only 10 at level 4. STONKS pays nothing beyond its price.
    for (const Row& row : std::vector<Row>{{"PIGGYBANK", 4, 10, 10},
                                           {"PIGGYBANK", 3, 10, 30},
                                           {"PIGGYBANK", 2, 10, 20},
                                           {"STONKS", 2, 10, 0}}) {
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        ShopAbilityFixture f;
        f.visit({{row.id, row.level}});
        ShopBall& ball = f.at(0);
        ball.set_score(row.score);
        // Read after the score is set and before the sale, because the ball is gone afterwards and
        // the price has to be kept apart from the extra money.
        int64_t price = ball.get_price();
        int64_t before = f.game->player_info.money;
        f.sell(0);
        EXPECT_EQ(f.game->player_info.money, before + price + row.extra_money);
    }
}

TEST(ShopAbilities, ABatteryGainsItsLevelOnEveryMergeAndPetFoodFeedsTheFrontBall) {
    ShopAbilityFixture f;
    // The order matters: GOAT is the front ball, BATTERY only watches, the two APPLEs merge, and
    // PET_FOOD stays in slot 4 even after slot 3 has been emptied.
    f.visit({{"GOAT", 1}, {"BATTERY", 3}, {"APPLE", 1}, {"APPLE", 1}, {"PET_FOOD", 2}});
    ShopBall& battery = f.at(1);
    int64_t before = battery.get_score();
    ShopBall& merged = f.at(2);
    f.at(3).drop_onto(f.shop().get_inventory_slots()[2], false);
    f.frames(2);
    EXPECT_EQ(merged.ball_item->level, 2);
    // The BATTERY takes no part in the merge, yet gains its level of 3.
    EXPECT_EQ(battery.get_score(), before + 3);

    ShopBall& front = f.at(0);
    // The extra 2 below is given only to a friend. If GOAT lost this tag, the test would fail here
    // with a clear reason.
    ASSERT_TRUE(front.ball_item->has_tag("TAG_FRIEND"));
    int64_t front_before = front.get_score();
    ShopBall& pet_food = f.at(4);
    pet_food.set_score(4);
    f.sell(4);
    EXPECT_EQ(front.get_score(), front_before) << "the gain flies to the front ball";
    f.land();
    // 4 is the score set on the PET_FOOD and 2 is its level.
    EXPECT_EQ(front.get_score(), front_before + 4 + 2) << "its score, and its level for a friend";
}

TEST(ShopAbilities, OnlyOneShrimpAnswersAPurchase) {
    ShopAbilityFixture f;
    // Two balls that could both answer the purchase. The bought ball must end just 1 above its
    // default; 2 would mean that both did.
    f.visit({{"SHRIMP", 1}, {"FRIED-SHRIMP", 1}});
    ShopBall* offer = f.shop().get_shop_slots()[0]->get_ball();
    ASSERT_NE(offer, nullptr);
    f.game->player_info.money = 100;
    // The same ball object moves from the offer to the build, so `offer` can still be read after
    // the purchase.
    ASSERT_TRUE(f.shop().buy_offer(*offer));
    f.frames(2);
    EXPECT_EQ(offer->get_score(), offer->ball_item->get_default_score())
        << "the point flies to the bought ball";
    f.land();
    EXPECT_EQ(offer->get_score(), offer->ball_item->get_default_score() + 1);
}

TEST(ShopAbilities, AWispOfNoScoreToABallOfTheBuildAddsNothing) {
    ShopAbilityFixture f;
    // The GAIA is here on purpose: it adds a bonus to real upgrades, so a zero treated as one
    // would show up as a higher score.
    f.visit({{"GAIA", 1}, {"1-BALL", 1}});
    ShopBall& ball = f.at(1);
    const int64_t before = ball.get_score();
    f.game->buffs.upgrade_listener(&ball, 0, f.at(0).listener_position());
    f.land();
    EXPECT_EQ(ball.get_score(), before) << "not even the gaia's bonus of a real upgrade";
}

TEST(ShopAbilities, AScrapMergedIntoAScrapGainsItsFormerLevelAndTurnsIntoTheSameTechBall) {
    std::string first_roll;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ShopAbilityFixture f;
        f.visit({{"SCRAP", 2}, {"SCRAP", 2}});
        // Set before the merge, because the roll happens during it and the result has to be a tech
        // ball.
        f.shop().set_sets_offered({"1_CLASSIC", "3_TECH"});
        ShopBall& scrap = f.at(0);
        // Both scores are read before the merge, after which slot 1 is empty.
        const int64_t merged_score = scrap.get_score() + f.at(1).get_score();
        f.merge(1, 0);
        const BallItem& item = *scrap.ball_item;
        EXPECT_EQ(item.level, 3);
        // The merged ball holds both scores plus 2. Using the new level of 3 instead would give 1
        // too many.
        EXPECT_EQ(scrap.get_score(), merged_score + 2) << "the level it had before the merge";
        EXPECT_FALSE(item.has_id("SCRAP"));
        EXPECT_TRUE(item.has_tag("TAG_TECH"));
        EXPECT_EQ(f.game->counters.total_scrap_rolls, 1);
        // The first run stores its result and so compares equal to itself; only the second run
        // really tests that the roll repeats.
        if (run == 0) first_roll = item.get_id_side(0);
        EXPECT_EQ(item.get_id_side(0), first_roll) << "the same seed and roll count";
    }
}

TEST(ShopAbilities, AScrapLevelledUpOnTheTableTurnsIntoATechBallForTheRound) {
    test::AbilityFixture f;
    f.use_deck({"1-BALL"});
    f.start_and_rack();
    f.shop().set_sets_offered({"1_CLASSIC", "3_TECH"});
    Ball& scrap = f.place("SCRAP", 2);
    const int64_t before = scrap.get_score();
    // Raises the level directly, with no second SCRAP and no merged score. The whole change in
    // score is the 2 of the former level.
    f.game->buffs.upgrade_ball(scrap);
    f.land();
    EXPECT_EQ(scrap.ball_item()->level, 3);
    EXPECT_FALSE(scrap.has_id("SCRAP"));
    EXPECT_TRUE(scrap.has_tag("TAG_TECH"));
    EXPECT_EQ(scrap.get_score(), before + 2) << "the level it had before";
}

TEST(ShopAbilities, ASoldPotionRerollsTheFrontBallAndRaisesItsScore) {
    ShopAbilityFixture f;
    f.visit({{"GOAT", 1}, {"POTION", 3}});
    ShopBall& front = f.at(0);
    const int64_t before = front.get_score();
    f.sell(1);
    EXPECT_FALSE(front.ball_item->has_id("GOAT"));
    // The reroll may not give back the ball it started from, nor another POTION.
    EXPECT_FALSE(front.ball_item->has_id("POTION"));
    EXPECT_EQ(front.get_score(), before + 3);

    ShopAbilityFixture alone;
    // Here the POTION is the front ball itself, so its own sale leaves nobody to answer for. The
    // case must pass without a front ball.
    alone.visit({{"POTION", 3}});
    alone.sell(0);
    EXPECT_EQ(alone.shop().get_front(), nullptr) << "sold from the front: nothing to reroll";
}

TEST(ShopAbilities, ABoughtGachaRollsARandomBallOnTheBallItWentInto) {
    struct Row {
        const char* name;
        bool onto_owned_gacha;
    };
    for (const Row& row : std::vector<Row>{{"onto a free slot", false}, {"merged", true}}) {
        SCOPED_TRACE(row.name);
        ShopAbilityFixture f;
        f.visit({{"GACHA", 1}});
        // Decides the case: with slot 0 emptied the bought ball simply moves in, otherwise it
        // merges with the GACHA there and the result has level 2.
        if (!row.onto_owned_gacha) f.shop().get_inventory_slots()[0]->empty();
        f.frames(1);
        ShopBall* offer = f.shop().get_shop_slots()[0]->get_ball();
        ASSERT_NE(offer, nullptr);
        // Turns whatever the shop happens to offer into a GACHA, so the test doesn't hang on the
        // shop's roll.
        offer->set_data(f.services.ball_database->get_ball_by_id("GACHA"));
        f.game->player_info.money = 100;
        offer->drop_onto(f.shop().get_inventory_slots()[0], false);
        f.frames(2);
        // Looked up only after the drop, because in the merged case the surviving ball is the
        // owned one and not `offer`.
        ShopBall& target = f.at(0);
        const BallItem& item = *target.ball_item;
        EXPECT_FALSE(item.has_id("GACHA"));
        EXPECT_EQ(item.level, row.onto_owned_gacha ? 2 : 1);
        EXPECT_EQ(f.game->counters.total_gacha_rolls, 1);
    }
}

TEST(ShopAbilities, ZorvelRerollsTheWholeBuildAtHalfItsScoreAndPaysPerBall) {
    struct Row {
        std::vector<std::string> deck;
        int64_t paid;
    };
    for (const Row& row : std::vector<Row>{{{"ZORVEL"}, 1}, {{"ZORVEL", "GOAT", "APPLE"}, 3}}) {
        SCOPED_TRACE(std::to_string(row.deck.size()) + " balls");
        ShopAbilityFixture plain;
        // A second shop entered with as many plain balls gives the money a build of this size has
        // without ZORVEL. Only the difference is his pay, 1 for each ball.
        plain.enter(std::vector<std::string>(row.deck.size(), "1-BALL"));
        ShopAbilityFixture f;
        f.enter(row.deck);
        std::vector<ShopBall*> build = f.shop().get_all();
        // Must hold before the loop, which matches the build and the deck by index.
        ASSERT_EQ(build.size(), row.deck.size());
        for (size_t i = 0; i < build.size(); ++i) {
            const BallItem& item = *build[i]->ball_item;
            EXPECT_FALSE(item.has_id(row.deck[i])) << row.deck[i];
            EXPECT_FALSE(item.has_id("POTION"));
            BallItemPtr fresh = f.item(row.deck[i]);
            // Half the score, rounded up: a ball of 5 becomes 3. The fresh item supplies the score
            // before the reroll, since the old ball is gone.
            EXPECT_EQ(item.get_score(), (fresh->get_score() + 1) / 2) << row.deck[i];
        }
        EXPECT_EQ(f.game->player_info.money, plain.game->player_info.money + row.paid);
    }
}

TEST(ShopAbilities, MossAndTheSharkPlushSendTheirWispsToBallsOfTheBuild) {
    ShopAbilityFixture f;
    f.visit({{"MOSS", 5}, {"GOAT", 1}, {"BATTERY", 1}});
    // Summed over both, because the wisp may go to either of them.
    const int64_t others_before = f.at(1).get_score() + f.at(2).get_score();
    f.at(0).upgrade(4);
    f.land();
    EXPECT_EQ(f.at(1).get_score() + f.at(2).get_score(), others_before + 4)
        << "the whole gain at level 5, to one other ball";

    ShopAbilityFixture shark;
    shark.visit({{"GOAT", 1}, {"SHARK_PLUSH", 2}, {"POTION", 1}});
    ShopBall& front = shark.at(0);
    const int64_t front_before = front.get_score();
    // One sale sets off a chain: the POTION rerolls the front ball, and the SHARK_PLUSH answers
    // that change with a wisp. Hence the wait before looking at the score.
    shark.sell(2);
    shark.land();
    EXPECT_FALSE(front.ball_item->has_id("GOAT"));
    EXPECT_EQ(front.get_score(), front_before + 1 + 8) << "the potion's 1, the plush's 4 x 2";
}

TEST(ShopAbilities, AnIncubatorRerolledInTheShopGainsForGood) {
    ShopAbilityFixture f;
    f.visit({{"INCUBATOR", 2}, {"POTION", 1}});
    ShopBall& front = f.at(0);
    const int64_t before = front.get_score();
    f.sell(1);
    f.land();
    // The ball has already changed its id, but still gets the INCUBATOR's gain, here at level 2.
    EXPECT_FALSE(front.ball_item->has_id("INCUBATOR"));
    EXPECT_EQ(front.get_score(), before + 1 + 6) << "the potion's 1, the incubator's 3 x 2";
}

}  // namespace
}  // namespace game

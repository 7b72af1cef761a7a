/*
 * Exercises the shop's snack bar in a headless game, from the offers a ticket brings to a
 * purchase, the restock after it and refused purchases. Each test builds a Tapas, which wins one
 * round to reach the shop, sets the ticket count and then refreshes the bar. The tests buy through
 * the bar and read the results back from the player's passives and ticket count.
 */
#include "game/shop/tapas_bar.h"

#include "game/shop/shop_manager.h"
#include "game/shop/shop_passive.h"

#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {

struct Tapas {
    GameFixture f;
    TapasBar* bar = nullptr;

    explicit Tapas(int tickets, const std::string& seed = "12345") {
        // Replaces the fixture's default diff_1, before start_and_rack builds the game.
        f.services.global->chosen_difficulty =
            f.services.ball_database->id_to_difficulty.at("diff_4");
        f.services.global->set_seed_text(seed);
        f.use_deck({"LADYBUG"});
        f.start_and_rack();
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        f.game->player_info.snack_tickets = tickets;
        bar = &f.shop().tapas_bar;
        // Must follow the ticket count, since the offers depend on it: with 0 tickets there are
        // none.
        bar->update_passives();
    }
    std::vector<std::string> offered() const {
        std::vector<std::string> ids;
        // An empty offer becomes "-", so comparing two lists also compares positions.
        for (const BallItemPtr& offer : bar->get_offers())
            ids.push_back(offer ? offer->data->id : "-");
        return ids;
    }
};

TEST(TapasBar, NoTicketNoOffersAndATicketThreeDifferentSnacksAtTheirRarityLevel) {
    Tapas none(0);
    EXPECT_FALSE(none.bar->has_offers());

    Tapas one(1);
    std::set<std::string> ids;
    for (const BallItemPtr& offer : one.bar->get_offers()) {
        ASSERT_TRUE(offer);
        ids.insert(offer->data->id);
        // Rarity counts from 0, so a rarity of value 2 is offered at level 3.
        EXPECT_EQ(offer->level, static_cast<int>(offer->data->rarity) + 1) << offer->data->id;
    }
    // The set drops repeats: two equal snacks would leave 2.
    EXPECT_EQ(ids.size(), 3u);
}

TEST(TapasBar, TakingASnackSpendsATicketAndTheRestockRepeatsForTheSeed) {
    Tapas a(2), b(2);
    std::vector<BallItemPtr> bought;
    a.f.shop().passive_bought.connect(a.f.game,
                                      [&](ShopPassive& p) { bought.push_back(p.passive_item); });
    // Held before buying, because the purchase restocks the offers.
    const BallItemPtr taken = a.bar->get_offers()[1];
    // Offer index first, then the passive slot it goes into.
    ASSERT_TRUE(a.bar->buy_passive(1, 0));
    ASSERT_TRUE(b.bar->buy_passive(1, 0));
    EXPECT_EQ(a.f.game->player_info.passives[0], taken);
    EXPECT_EQ(a.f.game->player_info.snack_tickets, 1);
    EXPECT_EQ(a.bar->get_snack_tickets_used(), 1);
    EXPECT_EQ(bought, std::vector<BallItemPtr>{taken});
    // New offers, none the snack just taken, the same for the same seed, round and use.
    EXPECT_TRUE(a.bar->has_offers());
    for (const BallItemPtr& offer : a.bar->get_offers()) {
        if (!offer) continue;
        EXPECT_NE(offer->data->id, taken->data->id);
    }
    EXPECT_EQ(a.offered(), b.offered());

    // The last ticket: the offers go and none come back.
    ASSERT_TRUE(a.bar->buy_passive(0, 1));
    EXPECT_FALSE(a.bar->has_offers());
    EXPECT_EQ(a.f.game->player_info.snack_tickets, 0);
}

TEST(TapasBar, AnOfferForATakenSlotOrWithoutATicketStaysWhereItIs) {
    Tapas t(1);
    t.f.shop().set_passive(0, t.f.item("ESPRESSO"));
    const std::vector<std::string> before = t.offered();
    EXPECT_FALSE(t.bar->buy_passive(0, 0));
    // Slots count from 0, so MAX_PASSIVES is one past the last.
    EXPECT_FALSE(t.bar->buy_passive(0, PlayerInfo::MAX_PASSIVES));
    EXPECT_EQ(t.offered(), before);
    EXPECT_EQ(t.f.game->player_info.snack_tickets, 1);
    EXPECT_EQ(t.bar->first_free_passive_slot(), 1);
}

}  // namespace
}  // namespace game::test

// The displays of the player's state follow it: a change made on the state alone, with no call to
// any display, shows on the table during a round and on the shop's board and voucher counts during
// a visit.

#include "game/rules/number_format.h"
#include "game/shop/build_board.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/shop_view.h"
#include "game/shop/tapas_bar.h"
#include "game/table/camera.h"
#include "game/table/table.h"
#include "game/ui/hp_info.h"
#include "game/ui/ticket_counter_label.h"
#include "game/ui/ticket_info_label.h"
#include "game/ui/wallet.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

/// A run on a difficulty with both bars, racked for its first round.
struct RunScene : GameFixture {
    RunScene() {
        services.global->chosen_difficulty = services.ball_database->id_to_difficulty.at("diff_4");
        use_deck({"LADYBUG", "DICE", "FIREBALL"});
        start_and_rack();
        game->camera.set_window_size({1280, 720});
    }
    PlayerInfo& player() { return game->player_info; }
    /// Wins the third round (a snack and a cocktail ticket) and waits in the shop until its
    /// opening and the tickets' fly-ins are over.
    ShopManager& visit() {
        game->counters.level_number = 2;
        game->debug_round_end(true);
        answer(PopupKind::ROUND_OVER, "continue");
        ShopManager& shop = ShopManager::of(*game);
        EXPECT_TRUE(until([&] {
            return shop.is_open() && shop.get_introt() <= 0.0 && shop.get_ticket_queue().empty() &&
                   !shop.is_animating_ticket();
        }));
        return shop;
    }
};

TEST(DisplaysFollowState, TheTableShowsTheRoundsMoneyHeartsAndScore) {
    RunScene r;
    PlayerInfo& player = r.player();
    const Table& table = r.game->table;
    const int64_t money = player.money;
    player.gain_money(7, false, "none");
    EXPECT_EQ(table.money_label, rules::format_number(money + 7) + "€");
    ASSERT_TRUE(player.try_buy(3));
    EXPECT_EQ(table.money_label, rules::format_number(money + 4) + "€");

    const HpInfo& hearts = *r.game->table.get_hp_info();
    ASSERT_EQ(player.hp, 3);
    player.lose_hp();
    EXPECT_EQ(hearts.index, 1) << "the third heart broke";
    player.gain_hp();
    EXPECT_EQ(hearts.index, 2);

    Scoring& scoring = r.game->scoring;
    scoring.add_score({.amount = 5, .display = false, .chains = false});
    EXPECT_EQ(table.score, 5);
    ASSERT_TRUE(scoring.remove_score(2));
    EXPECT_EQ(table.score, 3);
    scoring.set_score(0);
    EXPECT_EQ(table.score, 0);
}

TEST(DisplaysFollowState, TheShopShowsTheVisitsMoneyHeartsAndVoucherCounts) {
    RunScene r;
    ShopManager& shop = r.visit();
    PlayerInfo& player = r.player();
    const Wallet& wallet = shop.get_board().get_wallet();
    const int64_t money = player.money;
    player.gain_money(7, false, "none");
    EXPECT_EQ(wallet.money_text, rules::format_number(money + 7, 4, 3) + "€");
    ASSERT_TRUE(player.try_buy(3));
    EXPECT_EQ(wallet.money_text, rules::format_number(money + 4, 4, 3) + "€");

    const HpInfo& board_hearts = shop.get_board().get_hearts();
    const HpInfo& table_hearts = *r.game->table.get_hp_info();
    player.lose_hp();
    EXPECT_EQ(board_hearts.index, 1);
    EXPECT_EQ(table_hearts.index, 2) << "the table's hearts wait for the next round";
    player.gain_hp();
    EXPECT_EQ(board_hearts.index, 2);

    const TicketInfoLabel& snacks = *shop.get_view().snack_vouchers;
    const TicketInfoLabel& cocktails = *shop.get_view().cocktail_vouchers;
    ASSERT_EQ(snacks.shown_value, 1);
    ASSERT_EQ(cocktails.shown_value, 1);
    CocktailBar& bar = shop.cocktail_bar;
    ASSERT_TRUE(bar.take_from_build(0));
    ASSERT_TRUE(bar.take_from_build(1));
    bar.mix_now();
    ASSERT_EQ(player.cocktail_tickets, 0);
    EXPECT_EQ(cocktails.shown_value, 0) << "a mix spends the cocktail voucher";
    EXPECT_EQ(shop.get_board().get_cocktail_counter().shown_text, "0")
        << "and the board's count with it";

    TapasBar& tapas = shop.tapas_bar;
    ASSERT_TRUE(tapas.has_offers());
    int offer = 0;
    while (!tapas.get_offers()[static_cast<size_t>(offer)]) ++offer;
    ASSERT_TRUE(tapas.buy_passive(offer, tapas.first_free_passive_slot()));
    ASSERT_EQ(player.snack_tickets, 0);
    EXPECT_EQ(snacks.shown_value, 0) << "a snack spends the snack voucher";
    EXPECT_EQ(shop.get_board().get_snack_counter().shown_text, "0")
        << "and the board's count with it";

    // A granted ticket is the player's at once, but its count changes once its fly-in lands.
    shop.debug_get_tickets();
    EXPECT_EQ(player.snack_tickets, 1);
    EXPECT_EQ(snacks.shown_value, 0);
    ASSERT_TRUE(
        r.until([&] { return shop.get_ticket_queue().empty() && !shop.is_animating_ticket(); }));
    EXPECT_EQ(snacks.shown_value, 1);
    EXPECT_EQ(cocktails.shown_value, 1);
}

}  // namespace
}  // namespace game::test

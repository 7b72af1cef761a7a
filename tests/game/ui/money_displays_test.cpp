/*
 * Checks the money and ticket displays by setting values on them and reading back their public
 * state, without drawing anything. The wallet's highlight is timed by a scene tree that the test
 * advances by hand, while the ticket labels stand outside any tree and must answer at once.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/rules/number_format.h"
#include "game/services/global.h"
#include "game/ui/ticket_counter_label.h"
#include "game/ui/ticket_info_label.h"
#include "game/ui/wallet.h"

namespace game {
namespace {

TEST(WalletPicture, FillsAtOneSixAndSixteen) {
    struct Case {
        int64_t amount;
        int picture;
    };
    // The amounts sit on both sides of each step: 5 still gives picture 1 and 6 gives 2, 15 gives
    // 2 and 16 gives 3. A debt of -2 shows the same picture as zero.
    for (auto [amount, picture] :
         std::vector<Case>{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {15, 2}, {16, 3}, {-2, 0}})
        EXPECT_EQ(Wallet::picture_for(amount), picture) << amount;
    Wallet wallet;
    wallet.update(12345);
    EXPECT_EQ(wallet.money_text, rules::format_number(12345, 4, 3) + "€");
}

TEST(WalletHighlight, GlintsOncePerStreakAndOnlyWhileVisible) {
    engine::SceneTree tree;
    Wallet& wallet = tree.root().add_child<Wallet>();
    wallet.update_select(true);
    EXPECT_TRUE(wallet.highlighted);
    EXPECT_DOUBLE_EQ(wallet.streak_progress, 0.0);
    tree.advance(0.5);
    EXPECT_LT(wallet.streak_progress, 0.0);  // the streak ran its 0.4 s
    wallet.update_select(true);              // within the streak time: no new glint
    EXPECT_LT(wallet.streak_progress, 0.0);
    tree.advance(0.2);
    EXPECT_GT(wallet.brightness, 1.0);

    // Asking for the highlight on a hidden wallet must also clear the one it already had.
    wallet.visible = false;
    wallet.update_select(true);
    EXPECT_FALSE(wallet.highlighted);
}

TEST(TicketLabels, CountersFollowTheBarsAndVoucherCountsPopOnlyOnChange) {
    Global global;
    auto difficulty = std::make_shared<DifficultyResource>();
    // The two flags differ, so a label that read the other bar's flag would fail.
    difficulty->hasCocktailBar = false;
    difficulty->has_tapas_bar = true;
    TicketCounterLabel snacks(true), cocktails(false);
    snacks.update_visibility(difficulty.get());
    cocktails.update_visibility(difficulty.get());
    EXPECT_TRUE(snacks.visible);
    EXPECT_FALSE(cocktails.visible);
    snacks.set_count(2);
    EXPECT_EQ(snacks.shown_text, "0");  // not revealed yet
    snacks.set_count(2, true);
    EXPECT_EQ(snacks.shown_text, "2");

    TicketInfoLabel vouchers("ui/snack_voucher.png");
    vouchers.set_value(0);
    EXPECT_FALSE(vouchers.visible);
    vouchers.set_value(3);
    EXPECT_TRUE(vouchers.visible);
    EXPECT_EQ(vouchers.markup, "3[img=32x32 color=#111111]ui/snack_voucher.png[/img]");
    // The scale is set by hand so that a new pop would show as a changed number.
    vouchers.scale = 1.0;
    vouchers.set_value(3);
    EXPECT_DOUBLE_EQ(vouchers.scale, 1.0);  // the same value does not pop again
}

}  // namespace
}  // namespace game

/*
 * Plays a game up to the shop and exercises its cocktail bar: balls leave the build for the left
 * and right slots, a mix turns them into one ball in the centre slot, and that ball goes back to
 * the build. The Bar helper does the setup, so a test starts from a chosen build and ticket count.
 * Its calls come in a fixed order: lay the ingredients, mix, then return the result. The tests
 * read the outcome from the bar's state, its slots, the player's tickets and the bartender's line.
 */
#include "game/shop/cocktail_bar.h"

#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_slot.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// A game in the shop whose build holds these balls, and its cocktail bar.
struct Bar {
    GameFixture f;
    CocktailBar* bar = nullptr;

    // Walks the real path to the shop: deck, rack, forced round end, then the round-over popup.
    // The difficulty and deck have to be set before start_and_rack, and the tickets are written
    // once the popup has been answered.
    explicit Bar(std::vector<std::string> build, int tickets = 1) {
        auto& server = engine::TranslationServer::get();
        server.load_folder(engine::ContentFolder::file("translations"));
        // The locale is fixed because later checks compare the bartender's line with literal
        // English text.
        server.set_locale("en");
        f.services.global->chosen_difficulty =
            f.services.ball_database->id_to_difficulty.at("diff_4");
        f.use_deck(std::move(build));
        f.start_and_rack();
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        f.game->player_info.cocktail_tickets = tickets;
        bar = &f.shop().cocktail_bar;
        // The tickets were written straight into player_info, so the bar is told afterwards to
        // work out its state from them. The 3 is the round index that the next-ticket line counts
        // from.
        bar->update_cocktails(3);
        bar->_on_items_changed();
    }
    BallItemPtr build(int i) { return f.game->player_info.build[static_cast<size_t>(i)]; }
    // Moves build balls by index; the first one taken lands in the left slot. A right of -1 leaves
    // the second slot empty. A failed ASSERT_TRUE here leaves only lay, and the calling test runs
    // on.
    void lay(int left, int right) {
        ASSERT_TRUE(bar->take_from_build(left));
        if (right >= 0) {
            ASSERT_TRUE(bar->take_from_build(right));
        }
    }
    void mix() { bar->mix_now(); }
    bool enabled(CocktailBar::SlotIndex slot) const { return !bar->get_slot(slot).disabled_slot; }
};

TEST(CocktailBar, TheCrossAndTheMixButtonFollowWhatLiesInTheSlots) {
    struct Case {
        const char* what;
        std::vector<std::string> build;
        int left, right;
        bool cross, mix_button;
    };
    for (const Case& c : std::vector<Case>{
             {"one ball alone", {"LADYBUG", "DICE"}, 0, -1, false, false},
             {"two different balls", {"LADYBUG", "DICE"}, 0, 1, false, true},
             {"the same ball twice", {"LADYBUG", "LADYBUG"}, 0, 1, true, false},
         }) {
        // Each row gets a fresh game, so no ball or state carries over from the row before.
        Bar b(c.build);
        b.lay(c.left, c.right);
        EXPECT_EQ(b.bar->is_cross_shown(), c.cross) << c.what;
        EXPECT_EQ(b.bar->is_mix_button_shown(), c.mix_button) << c.what;
        EXPECT_EQ(b.bar->get_state(), c.mix_button ? BarState::READY_TO_MIX : BarState::CAN_MIX)
            << c.what;
    }
    Bar b({"LADYBUG", "DICE"});
    // The same pair of different balls was mixable in the table above. Only mixed_data on the
    // first one changes the answer to a cross.
    b.build(0)->mixed_data = b.build(1)->data;
    b.lay(0, 1);
    EXPECT_TRUE(b.bar->is_cross_shown()) << "a mixed ball";
    EXPECT_FALSE(b.bar->is_mix_button_shown()) << "a mixed ball";
}

TEST(CocktailBar, AMixIsCountedAndMeetsItsPairsAchievementWhicheverSideEachBallTakes) {
    Bar b({"POKER-CHIP", "DICE"});
    b.lay(0, 1);  // the pair's second ball on the left
    b.mix();
    const AchievementManager& achievements = *b.f.services.achievement_manager;
    EXPECT_EQ(achievements.get_stat("TOTAL_MIXES_OBTAINED"), 1);
    // The id puts DICE first although POKER-CHIP lies on the left, so the achievement's name does
    // not follow the slot order.
    EXPECT_TRUE(achievements.is_achievement_unlocked("mix_DICE_POKER-CHIP"));
    EXPECT_TRUE(achievements.is_achievement_unlocked("first_mix"));
}

TEST(CocktailBar, AMixSpendsATicketAndTheResultMustBeTakenBeforeTheNextMixOrLeaving) {
    Bar b({"LADYBUG", "DICE", "FIREBALL", "WITCH"}, 2);
    std::vector<bool> can_leave;
    b.bar->update_can_leave.connect(b.f.game, [&](bool can) { can_leave.push_back(can); });
    // The score bonus sits on one ball and the level on the other, so the result has to draw on
    // both ingredients to end with level 2 and extra score 2.
    b.build(0)->add_temp_extra_score(2);
    b.build(1)->level = 2;
    b.lay(0, 1);
    b.mix();
    EXPECT_EQ(b.f.game->player_info.cocktail_tickets, 1);
    EXPECT_EQ(b.bar->get_state(), BarState::DONE);
    const BallItemPtr mixed = b.bar->item_in(CocktailBar::CENTER);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->get_mixed_id(), "LADYBUG/DICE");
    EXPECT_EQ(mixed->level, 2);
    EXPECT_EQ(mixed->temp_extra_score, 2);
    EXPECT_FALSE(b.bar->item_in(CocktailBar::LEFT));
    // The second ticket opens the ingredient slots only once the result is out.
    EXPECT_FALSE(b.bar->take_from_build(2));
    // Laying balls 0 and 1 emptied those build places, so the result lands at index 0 and FIREBALL
    // is still at index 2 for the next take.
    EXPECT_TRUE(b.bar->return_to_build(CocktailBar::CENTER));
    EXPECT_EQ(b.f.game->player_info.build[0], mixed) << "into the first free build slot";
    EXPECT_EQ(b.bar->get_state(), BarState::CAN_MIX);
    EXPECT_TRUE(b.bar->take_from_build(2));
    EXPECT_FALSE(can_leave.empty());
    // The last signal sent counts: false while an ingredient lies in the bar, true once it is back
    // in the build.
    EXPECT_FALSE(can_leave.back());
    b.bar->return_to_build(CocktailBar::LEFT);
    EXPECT_TRUE(can_leave.back());
}

TEST(CocktailBar, WithTheLastTicketSpentTheBarClosesAndTheBartenderNamesTheNextTicket) {
    Bar b({"LADYBUG", "DICE"});
    b.lay(0, 1);
    b.mix();
    EXPECT_EQ(b.bar->get_state(), BarState::DONE);
    EXPECT_TRUE(b.bar->return_to_build(CocktailBar::CENTER));
    // With one ticket to start with, the mix leaves 0, so emptying the centre slot leads to
    // NO_MIX. In the two-ticket test the same step leads back to CAN_MIX.
    EXPECT_EQ(b.bar->get_state(), BarState::NO_MIX);
    EXPECT_FALSE(b.bar->are_cups_shown());
    EXPECT_FALSE(b.enabled(CocktailBar::LEFT));
    b.bar->enter();
    // Round index 3: the next ticket comes at 6, three rounds on.
    EXPECT_EQ(b.bar->get_line(), "Come back in 3 rounds for your next cocktail!");

    b.f.services.global->run_mode = RunMode::DAILY;
    // The line is chosen on entering, so the bar is entered again after the run mode changes.
    b.bar->enter();
    EXPECT_EQ(b.bar->get_line(), "") << "a daily's bartender says nothing";
}

TEST(CocktailBar, ACreativeRunMixesWithoutSpendingItsTicket) {
    Bar b({"LADYBUG", "DICE"});
    b.f.services.global->set_creative(true);
    b.lay(0, 1);
    b.mix();
    EXPECT_EQ(b.f.game->player_info.cocktail_tickets, 1);
}

TEST(CocktailBar, ARestoredBarTakesTheStateItsSlotsAndTicketsGive) {
    Bar done({"LADYBUG", "DICE"});
    done.bar->set_loading_state(true);
    // Slots are given in the order left, centre, right. A ball in the centre alone means a
    // finished mix waiting to be collected, hence DONE.
    done.bar->load_bar({nullptr, done.f.item("LADYBUG"), nullptr});
    done.bar->set_loading_state(false);
    done.bar->_on_items_changed();
    EXPECT_EQ(done.bar->get_state(), BarState::DONE);
    EXPECT_TRUE(done.enabled(CocktailBar::CENTER));
    done.bar->enter();
    EXPECT_EQ(done.bar->get_line(), "Welcome back!");

    Bar ready({"LADYBUG", "DICE"});
    ready.bar->set_loading_state(true);
    ready.bar->load_bar({ready.f.item("LADYBUG"), nullptr, ready.f.item("DICE")});
    // Balls on both sides and none in the centre give READY_TO_MIX as soon as load_bar returns,
    // while the loading state is still on.
    EXPECT_EQ(ready.bar->get_state(), BarState::READY_TO_MIX);
    EXPECT_EQ(ready.bar->get_slot_state()[2]->data->id, "DICE");
}

}  // namespace
}  // namespace game::test

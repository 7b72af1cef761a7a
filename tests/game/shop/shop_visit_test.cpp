// A visit to the shop in a headless game: the stock a seed draws, buying, selling, moving and
// rerolling through the game's own input route, and what each of them saves.

#include "engine/io/files.h"
#include "game/data/run_state.h"
#include "game/services/save_manager.h"
#include "game/shop/build_board.h"
#include "game/shop/girl_body.h"
#include "game/shop/info_display.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_slot.h"
#include "game/shop/shop_view.h"
#include "game/shop/ticket_popup.h"
#include "game/table/camera.h"
#include "game/ui/custom_button.h"
#include "game/ui/ticket_info_label.h"
#include "game/ui/ui_manager.h"
#include "game/ui/wallet.h"
#include "tests/game/support/game_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using test::GameFixture;
using test::ScriptedInput;

// The order of this deck matters to the tests: they find the 8-BALL in board slot 0 and the 2-BALL
// in slot 1. A test that reads the saved run back from disk passes its own folder.
struct ShopFixture : GameFixture {
    explicit ShopFixture(const std::filesystem::path& folder = {}) : GameFixture(folder) {
        use_deck({"8-BALL", "2-BALL", "3-BALL"});
    }

    /// Plays round 1, wins it and waits in the shop until its opening pause is over.
    ShopManager& visit() {
        start_and_rack();
        game->camera.set_window_size({1280, 720});
        game->debug_round_end(true);
        answer(PopupKind::ROUND_OVER, "continue");
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(until([this] {
            return ShopManager::of(*game).is_open() && ShopManager::of(*game).get_introt() <= 0.0;
        }));
        frames(30);  // the offers settle into their slots
        return ShopManager::of(*game);
    }
    ShopManager& shop() { return ShopManager::of(*game); }
    // The index is not checked: offers run from 0 to 2 and the board's slots from 0 to 14.
    ShopSlot& offer_slot(int i) { return *shop().get_shop_slots()[static_cast<size_t>(i)]; }
    ShopSlot& board_slot(int i) { return *shop().get_inventory_slots()[static_cast<size_t>(i)]; }
    // A sold offer gives an empty string, so the list keeps its length and each id keeps the place
    // of its slot.
    std::vector<std::string> offer_ids() {
        std::vector<std::string> ids;
        for (const BallItemPtr& item : shop().get_shop_ball_items())
            ids.push_back(item ? item->get_id_side(0) : "");
        return ids;
    }
    // Slots and balls give their places in the world, while the scripted pointer works in window
    // coordinates.
    Vec2 screen(Vec2 world) { return game->camera.world_to_screen(world); }
    /// A mouse drag from one place of the shop to another, frame by frame.
    void drag(Vec2 from, Vec2 to) {
        // The frames after the release give the drop time to be carried out before a test looks at
        // the slots.
        input.drag(screen(from), screen(to));
        frames(20);
    }
};

// The shop stands still between visits: a ball the pointer was on when play was pressed is
// let go and back at its rest size, and the next visit shows it so.
TEST(ShopVisit, ABallHoveredAsTheShopClosesIsAtRestThroughTheRound) {
    ShopFixture f;
    ShopManager& shop = f.visit();
    ShopBall* offer = f.offer_slot(0).get_ball();
    ASSERT_NE(offer, nullptr);
    f.input.frame_of(f.input.move_to(f.screen(offer->get_global_position())));
    f.frames(20);
    // The ball must really have grown under the pointer first, or finding it at rest size at the
    // end would prove nothing.
    ASSERT_GT(offer->get_scale().x, ShopItem::REST_SCALE + 0.1f);
    // Called directly instead of clicking the button, so the pointer is still on the ball when the
    // shop closes.
    shop.press_play();
    f.frames(5);
    EXPECT_FALSE(shop.is_open());
    EXPECT_FALSE(offer->hovered());
    EXPECT_FLOAT_EQ(offer->get_scale().x, ShopItem::REST_SCALE);
}

// The keys' focus stands for the pointer until the next click: when that click is on Play, the
// card of the ball the focus stood on goes with the shop instead of staying over the round.
TEST(ShopVisit, TheCardOfTheBallTheFocusStoodOnLeavesWithTheShop) {
    ShopFixture f;
    ShopManager& shop = f.visit();
    ShopSlot& slot = f.board_slot(1);
    ASSERT_NE(slot.get_ball(), nullptr);
    // A key press first makes the keyboard the device in use; only then does the focus put on the
    // slot stand for the pointer and bring up the card.
    f.input.tap(SDLK_DOWN);
    slot.focus->grab_focus();
    f.frames(10);
    InfoDisplay& card = UIManager::get().info_display();
    // Makes sure there is a card to take away before Play is clicked.
    ASSERT_TRUE(card.is_info_visible());
    f.input.click(shop.get_play_button().get_global_rect().center());
    ASSERT_TRUE(f.until([&] { return f.game->round.balls_spawned; }));
    f.frames(10);
    EXPECT_FALSE(card.showing);
    // The hover shared through Global has to be let go as well, not only the card that was
    // showing.
    EXPECT_EQ(Global::get().hover.hovered_item_object.get(), nullptr);
}

// Two separate games with the same fixture settings must draw the same stock in the same order.
// The first game's ids are copied out as strings, so it is not asked for anything once the second
// one exists.
TEST(ShopVisit, ASeedStocksTheSameOffersAndARerollOffersNoneOfThemAgain) {
    ShopFixture first;
    first.visit();
    std::vector<std::string> offers = first.offer_ids();
    ASSERT_EQ(offers.size(), 3u);
    for (const std::string& id : offers) EXPECT_FALSE(id.empty());
    EXPECT_NE(offers[0], offers[1]);
    EXPECT_NE(offers[1], offers[2]);

    ShopFixture second;
    second.visit();
    EXPECT_EQ(second.offer_ids(), offers);

    // The first reroll costs 1, which takes 10 down to 9, and raises the cost of the next to 2.
    second.game->player_info.money = 10;
    ASSERT_TRUE(second.shop().reroll());
    EXPECT_EQ(second.game->player_info.money, 9);
    EXPECT_EQ(second.shop().get_roll_cost(), 2);
    // None of the three first offers may come back in any slot, not just in the slot it had
    // before.
    for (const std::string& id : second.offer_ids())
        EXPECT_EQ(std::count(offers.begin(), offers.end(), id), 0) << id;
}

TEST(ShopVisit, DraggingAnOfferOntoAnEmptySlotBuysItWithExactlyItsPrice) {
    ShopFixture f;
    ShopManager& shop = f.visit();
    ShopSlot& counter = f.offer_slot(0);
    ShopBall* offer = counter.get_ball();
    ASSERT_NE(offer, nullptr);
    // Kept now, because the slot no longer holds the offer once it is bought.
    int64_t price = counter.get_price();
    ShopSlot& reserve = f.board_slot(12);
    ASSERT_TRUE(reserve.is_empty());

    // The same drag is made twice with only the money changed, first one short and then exact, so
    // the price alone decides between refusal and purchase.
    f.game->player_info.money = price - 1;
    f.drag(counter.get_global_position(), reserve.get_global_position());
    EXPECT_EQ(counter.get_ball(), offer) << "one short: the offer stays";
    EXPECT_EQ(f.game->player_info.money, price - 1);

    f.game->player_info.money = price;
    f.drag(counter.get_global_position(), reserve.get_global_position());
    // The very same ball object moves from the counter to the board; no copy is made for the
    // buyer.
    EXPECT_EQ(reserve.get_ball(), offer);
    EXPECT_TRUE(counter.is_empty());
    EXPECT_EQ(f.game->player_info.money, 0);
    EXPECT_EQ(shop.get_board().get_wallet().money_text, "0€") << "the wallet shows what is left";
    // trace_of keeps just the named events, so front() is the first of the purchase events and
    // BUY-ANOTHER has to come before any BUY.
    EXPECT_EQ(f.trace_of({"BUY-ANOTHER", "BUY"}).front(), "BUY-ANOTHER *");
    // The build is brought up to date from the board on this call. Its index is the slot's index,
    // so the ball dropped on slot 12 is entry 12, as the same item.
    shop.update_player_build();
    EXPECT_EQ(f.game->player_info.build[12], offer->ball_item);
}

TEST(ShopVisit, APadWalksTheSlotsAndCarriesABallWhileItsButtonIsHeld) {
    ShopFixture f;
    f.visit();
    // One press and release of the cross makes the pad the device in use, which the ASSERT below
    // confirms. Where it moves the focus does not matter, since the test sets the focus itself.
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    ASSERT_TRUE(f.services.input_manager->is_controller());
    ShopSlot& from = f.board_slot(1);
    ShopSlot& to = f.board_slot(11);
    ShopBall* ball = from.get_ball();
    ASSERT_NE(ball, nullptr);
    from.focus->grab_focus();
    f.frames(5);
    // Button A stays down from here while the focus moves on, so the ball is carried from slot 1
    // to slot 11.
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, true));
    to.focus->grab_focus();  // where the cross leads, as the navigation test of the controls shows
    f.frames(10);
    // Letting go drops the ball on the slot that has the focus at that moment.
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, false));
    f.frames(10);
    EXPECT_EQ(to.get_ball(), ball);
    EXPECT_TRUE(from.is_empty());
}

// The 2-BALL listens to both events, so it could hear SELL-ANOTHER for its own sale; the trace at
// the end shows that it does not.
TEST(ShopVisit, SellingPaysHalfThePriceAndTheSoldBallHearsNoneOfItsOwnSale) {
    ShopFixture f;
    f.listen(event::SELL_ANOTHER, {"2-BALL", "3-BALL"});
    f.listen(event::SELL_SELF, {"2-BALL"});
    ShopManager& shop = f.visit();
    ShopSlot& slot = f.board_slot(1);
    ShopBall* ball = slot.get_ball();
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->ball_item->has_id("2-BALL"));
    ball->ball_item->level = 3;
    // Worked out before the drag, while the ball is still there to ask, and after the level is
    // set, so that the price is that of a level 3 ball. The division drops the remainder: a price
    // of 7 would pay 3.
    int64_t expected = ball->ball_item->get_buy_price() / 2;
    int64_t before = f.game->player_info.money;
    // Drops what was recorded on the way to the shop, so the trace holds only this sale.
    f.trace.clear();
    f.drag(slot.get_global_position(), shop.get_sell_zone().get_global_position());
    EXPECT_TRUE(slot.is_empty());
    EXPECT_EQ(f.game->player_info.money, before + expected);
    // The whole list is compared, order included: the general entry, then the 3-BALL hearing of
    // another's sale, then the 2-BALL hearing of its own. A line "SELL-ANOTHER 2-BALL" would make
    // it fail.
    EXPECT_EQ(
        f.trace_of({"SELL-ANOTHER", "SELL-SELF"}),
        (std::vector<std::string>{"SELL-ANOTHER *", "SELL-ANOTHER 3-BALL", "SELL-SELF 2-BALL"}));
}

TEST(ShopVisit, ABallHeldOverSellShowsItsPriceWhereTheBallDoesNotHideIt) {
    ShopFixture f;
    ShopManager& shop = f.visit();
    ShopSlot& slot = f.board_slot(1);
    ShopBall* ball = slot.get_ball();
    ASSERT_NE(ball, nullptr);
    SellZone& zone = shop.get_sell_zone();
    Vec2 from = f.screen(slot.get_global_position()), to = f.screen(zone.get_global_position());
    f.input.frame_of(ScriptedInput::move_to(from));
    f.input.frame_of(ScriptedInput::press(from));
    // Ten moves of a tenth of the way each, with the button still down. drag() would also let go
    // at the end, and the lit zone and its price have to be looked at while the ball is held.
    for (int i = 1; i <= 10; ++i)
        f.input.frame_of(ScriptedInput::move_to(from.lerp(to, i / 10.0f)));
    f.frames(20);
    ASSERT_EQ(shop.get_grabbed_ball(), ball);
    EXPECT_TRUE(zone.is_lit());
    EXPECT_EQ(zone.price_text, std::to_string(ball->get_price()) + "€");
    // The held ball sits over the zone's middle; the price stands clear of it.
    Vec2 price = zone.to_global(zone.price_position());
    // price_position() is local to the zone and is turned into a world position first; it has to
    // lie more than 52 units from the ball's centre.
    EXPECT_GT(price.distance_to(ball->get_global_position()), 32.0f + 20.0f);
    // Finishes the sale, which shows that the place where the price was read is also one where the
    // drop counts.
    f.input.frame_of(ScriptedInput::release(to));
    f.frames(20);
    EXPECT_TRUE(slot.is_empty());
}

TEST(ShopVisit, AMoveJustBeforeARerollIsInTheSavedRun) {
    auto folder = std::filesystem::temp_directory_path() / "cuebound_shop_reroll_save";
    // A failed ASSERT leaves the test before the removal at its end, so files from such a run are
    // cleared here too.
    std::filesystem::remove_all(folder);
    {
        // The inner block ends the game before its folder is removed.
        ShopFixture f(folder);
        ShopManager& shop = f.visit();
        ShopBall* ball = f.board_slot(0).get_ball();
        ASSERT_NE(ball, nullptr);
        // From the first slot to the last. Nothing but the reroll comes between this move and the
        // reading of the file, so the reroll has to save the board as it now stands.
        f.drag(f.board_slot(0).get_global_position(), f.board_slot(14).get_global_position());
        ASSERT_EQ(f.board_slot(14).get_ball(), ball);
        f.game->player_info.money = 5;
        ASSERT_TRUE(shop.reroll());
        SaveManager& saves = *f.services.save_manager;
        // Reads the run back from the folder, so the checks below look at what was written and not
        // at the board.
        saves.load_run_state();
        ASSERT_NE(saves.run_state, nullptr);
        ASSERT_EQ(saves.run_state->current_build.size(), 15u);
        // The slot the ball left is saved as an empty entry, so the others keep their index.
        EXPECT_EQ(saves.run_state->current_build[0], nullptr);
        ASSERT_NE(saves.run_state->current_build[14], nullptr);
        EXPECT_EQ(saves.run_state->current_build[14]->get_id_side(0), "8-BALL");
        EXPECT_EQ(saves.run_state->times_rerolled, 1);
    }
    std::filesystem::remove_all(folder);
}

// The board has 15 slots, indices 0 to 14, and the saved build here has an entry at index 15. That
// ball gets no slot, yet writing the run must not lose it.
TEST(ShopVisit, ASixteenthBuildEntryIsNeverRackedButKeptInTheFileAcrossSaves) {
    auto folder = std::filesystem::temp_directory_path() / "cuebound_shop_sixteenth_entry";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        ShopFixture f(folder);
        RunState saved;
        saved.chosen_deck_id = "1_CLASSIC";
        saved.chosen_difficulty_id = "diff_1";
        saved.level_number = 1;
        saved.money = 10;
        // All entries start as null, so only the two set below hold balls and index 15 is already
        // there to be written.
        saved.current_build.assign(RunState::MAX_KEPT_BUILD_ENTRIES, nullptr);
        saved.current_build[0] = f.item("8-BALL");
        saved.current_build[15] = f.item("APPLE");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before choose_saved_run() reads it.
        std::ofstream(folder / SaveManager::RUN_FILE) << saved.encode();
        SaveManager& saves = *f.services.save_manager;
        ASSERT_TRUE(saves.choose_saved_run());
        f.start();
        // A saved run resumes in the shop, so no round has to be played first.
        ASSERT_TRUE(f.game->round.in_shop);
        ASSERT_EQ(f.shop().get_inventory_slots().size(), 15u);
        for (const ShopSlot* slot : f.shop().get_inventory_slots())
            EXPECT_FALSE(slot->get_ball() && slot->get_ball()->ball_item->has_id("APPLE"));

        f.game->player_info.money = 50;
        ASSERT_TRUE(f.shop().reroll());  // saves the run
        // One save would not be enough: the entry could survive the first and be missing from the
        // state which the second is written from.
        ASSERT_TRUE(f.shop().reroll());  // and again, from the state the first save left
        nlohmann::json written = nlohmann::json::parse(
            engine::Files::read_text(folder / SaveManager::RUN_FILE).value_or(""), nullptr, false);
        // Sixteen entries, one more than there are slots, with both balls still at the index they
        // were given.
        ASSERT_EQ(written["current_build"].size(), 16u);
        EXPECT_EQ(written["current_build"][0]["id"], "8-BALL");
        EXPECT_EQ(written["current_build"][15]["id"], "APPLE");
    }
    std::filesystem::remove_all(folder);
}

// Goes through the steps of visit() by hand, since visit() sets a landscape window and this test
// also needs a portrait one.
TEST(ShopVisit, TheCounterHidesTheShopkeepersHandsInEitherWindow) {
    for (Vec2 window : {Vec2{1280, 720}, Vec2{720, 1280}}) {
        ShopFixture f;
        f.start_and_rack();
        f.game->camera.set_window_size(window);
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        ASSERT_TRUE(f.until([&] { return f.shop().is_open(); }));
        f.frames(2);
        const ShopLayout& l = f.shop().get_layout();
        // The counter has to reach past both hands: with her at 100 and a reach of 50 it would
        // start at 50 or less and end at 150 or more.
        EXPECT_LE(l.counter_top.position.x, l.shopkeeper.x - GirlBody::HAND_REACH)
            << window.x << "x" << window.y;
        EXPECT_GE(l.counter_top.end().x, l.shopkeeper.x + GirlBody::HAND_REACH)
            << window.x << "x" << window.y;
    }
}

// The player's tickets are counted as soon as the shop opens, while each label keeps its old
// number until its own ticket has landed. The test follows the queue through both flights and
// reads the two labels between them.
TEST(ShopVisit, TicketsFlyInOneAtATimeAndEachCountChangesWhenItsTicketLands) {
    ShopFixture f;
    f.services.global->chosen_difficulty = f.services.ball_database->id_to_difficulty.at("diff_4");
    f.start_and_rack();
    f.game->camera.set_window_size({1280, 720});
    // Starting from 1 makes the old and the new count differ from zero, so the label is seen to
    // hold 1 and then change to 2.
    f.game->player_info.snack_tickets = 1;
    f.game->counters.level_number = 2;
    f.game->debug_round_end(true);
    f.answer(PopupKind::ROUND_OVER, "continue");  // the third round: a snack and a cocktail ticket
    ShopManager& shop = f.shop();
    ASSERT_TRUE(f.until([&] { return shop.is_open(); }));
    EXPECT_EQ(f.game->player_info.snack_tickets, 2);
    EXPECT_EQ(f.game->player_info.cocktail_tickets, 1);
    TicketPopup& popup = shop.get_ticket_popup();
    TicketInfoLabel& snacks = *shop.get_view().snack_vouchers;
    TicketInfoLabel& cocktails = *shop.get_view().cocktail_vouchers;
    ASSERT_TRUE(f.until([&] { return popup.active; }));
    EXPECT_EQ(popup.label, "snack");
    EXPECT_EQ(snacks.shown_value, 1);
    EXPECT_EQ(cocktails.shown_value, 0);

    // Nothing takes a press while a ticket flies, from the pointer nor from a pad.
    f.game->player_info.money = 50;
    // With 50 in hand the reroll could be paid for, so only the flying ticket can be what stops
    // it.
    f.input.click(shop.get_reroll_button().get_global_rect().center());
    shop.get_reroll_button().grab_focus();
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, true));
    f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, false));
    // The ticket must still be in the air after these presses, or the count of 0 rerolls would say
    // nothing about them.
    ASSERT_TRUE(popup.active);
    EXPECT_EQ(shop.get_times_rerolled(), 0);

    ASSERT_TRUE(f.until([&] { return !popup.active; }));
    EXPECT_NEAR(popup.fade, 0.7, 1e-9);  // dissolved at the end of its way
    EXPECT_EQ(snacks.shown_value, 2);
    // The first landing changes the snack label alone; the cocktail label waits for the second
    // ticket.
    EXPECT_EQ(cocktails.shown_value, 0);
    ASSERT_TRUE(f.until([&] { return popup.active; }));
    EXPECT_EQ(popup.label, "cocktail");
    ASSERT_TRUE(f.until([&] { return !popup.active; }));
    EXPECT_EQ(cocktails.shown_value, 1);
    EXPECT_TRUE(shop.get_ticket_queue().empty());

    f.frames(2);
    // The same click that had no effect during the flight now rerolls, so the block ends with the
    // last ticket.
    f.input.click(shop.get_reroll_button().get_global_rect().center());
    EXPECT_EQ(shop.get_times_rerolled(), 1);
    const std::string& caption = shop.get_reroll_button().get_text();
    // Takes the text after the line break. If there were none, find() gives npos, adding 1 wraps
    // to 0, and the whole caption would be compared and fail.
    EXPECT_EQ(caption.substr(caption.find('\n') + 1), "2€") << "the cost under the caption";
}

TEST(ShopVisit, BuyingIntoAFullBuildFailsAndKeepsTheMoney) {
    ShopFixture f;
    ShopManager& shop = f.visit();
    // Counted instead of assumed, so the loop fills exactly what the deck's balls left free.
    size_t free =
        std::count_if(shop.get_inventory_slots().begin(), shop.get_inventory_slots().end(),
                      [](const ShopSlot* slot) { return slot->is_empty(); });
    for (size_t i = 0; i < free; ++i) ASSERT_TRUE(shop.obtain_ball_to_inventory(f.item("1-BALL")));
    // The first ball beyond the last free slot is refused.
    EXPECT_FALSE(shop.obtain_ball_to_inventory(f.item("1-BALL")));
    // More than enough money, so that the full board is the reason the purchase fails.
    f.game->player_info.money = 100;
    ShopBall* offer = f.offer_slot(0).get_ball();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(shop.buy_offer(*offer));
    EXPECT_EQ(f.game->player_info.money, 100);
    EXPECT_EQ(f.offer_slot(0).get_ball(), offer);
}

TEST(ShopVisit, PlayLeavesTheShopAndRacksTheBoughtBall) {
    ShopFixture f;
    ShopManager& shop = f.visit();
    f.game->player_info.money = 50;
    ShopBall* offer = f.offer_slot(1).get_ball();
    ASSERT_NE(offer, nullptr);
    // Copied as text because the ball is looked for on the table later, by its id, after the shop
    // has closed.
    std::string id = offer->ball_item->get_id_side(0);
    ASSERT_TRUE(shop.buy_offer(*offer));
    f.input.click(shop.get_play_button().get_global_rect().center());
    // Racking takes some frames after the click, so the table is searched only once the balls have
    // been spawned.
    ASSERT_TRUE(f.until([&] { return f.game->round.balls_spawned; }));
    EXPECT_FALSE(shop.is_open());
    EXPECT_NE(f.ball_with(id), nullptr);
}

}  // namespace
}  // namespace game

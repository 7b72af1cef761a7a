// The bars and the cube popups as the player meets them: through the input route, between rounds,
// and in the round that follows.

#include "engine/i18n/translation_server.h"
#include "engine/ui/gui.h"
#include "game/app/auto_bartender.h"
#include "game/app/run_report.h"
#include "game/dev/new_debug_commands.h"
#include "game/shop/build_board.h"
#include "game/shop/card_cube.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/cube_added_popup.h"
#include "game/shop/cube_cell.h"
#include "game/shop/cube_info.h"
#include "game/shop/cubes_popup.h"
#include "game/shop/dialog_box.h"
#include "game/shop/info_card.h"
#include "game/shop/info_display.h"
#include "game/shop/passive_slot.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_boy.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_passive.h"
#include "game/shop/shop_slot.h"
#include "game/shop/shop_view.h"
#include "game/shop/tapas_bar.h"
#include "game/table/ball_sphere.h"
#include "game/table/camera.h"
#include "game/table/passive_cube.h"
#include "game/ui/custom_button.h"
#include "game/ui/rounds_map.h"
#include "game/ui/ticket_counter_label.h"
#include "game/ui/ui_manager.h"
#include "tests/game/support/game_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace game::test {
namespace {

using testing::Contains;

/// A run on a difficulty with both bars and cubes every third round, in the shop after its first
/// round.
struct InTheShop {
    // Has to be declared before the reference below, which is initialised from its services;
    // members are built in the order of their declaration.
    GameFixture f;
    UIManager& ui;

    // The order matters: difficulty and deck are chosen before the game starts, while snacks and
    // cubes need the player of the started game. They are handed over before the round ends, so
    // the shop already opens with them.
    explicit InTheShop(std::vector<std::string> build, std::vector<std::string> snacks = {},
                       std::vector<std::string> cubes = {})
        : ui(*f.services.ui_manager) {
        f.services.global->chosen_difficulty =
            f.services.ball_database->id_to_difficulty.at("diff_4");
        f.use_deck(std::move(build));
        f.start_and_rack();
        for (size_t i = 0; i < snacks.size(); ++i)
            f.game->player_info.passives[i] = f.item(snacks[i]);
        for (const std::string& cube : cubes) f.game->player_info.cubes.push_back(f.item(cube));
        // The round counts as won, which also earns the run's first snack ticket.
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        EXPECT_TRUE(f.game->round.in_shop);
    }
    // A control's rectangle is already in window coordinates, so its centre can be clicked as it
    // is. Nodes of the shop lie in the world and need on_screen first.
    void click(const engine::Control& control) {
        f.input.click(control.get_global_rect().center());
    }
    /// A mouse drag between two places of the shop, once its opening and the round's tickets'
    /// fly-ins are over.
    void settle() {
        const ShopManager& shop = f.shop();
        // A failed ASSERT leaves just this helper, and the test that called it goes on. It also
        // needs a function returning void, so walk_to returns a bool for its callers to assert.
        ASSERT_TRUE(f.until([&] {
            return shop.get_introt() <= 0.0 && !ui.is_popup_open() && !shop.is_animating_ticket();
        }));
        f.frames(30);
    }
    engine::Vec2 on_screen(const engine::Node2D& node) const {
        return f.game->camera.world_to_screen(node.get_global_position());
    }
    // The shop is settled before the two places are worked out, since a slot still moving would no
    // longer be where the mouse goes down. The frames afterwards let the drop take effect.
    void drag(const engine::Node2D& from, const engine::Node2D& to) {
        settle();
        f.input.drag(on_screen(from), on_screen(to));
        f.frames(20);
    }
    /// Through the counter's door to a bar, once the view has slid there.
    void go_to(CustomButton& door, ShopManager::ShopState station) {
        settle();
        click(door);
        // Both conditions are needed: the state names the station, and moving() tells whether the
        // view is still sliding there.
        ASSERT_TRUE(f.until([&] { return f.shop().get_state() == station && !f.shop().moving(); }));
        f.frames(30);
    }
    // The index counts from 0 and is not checked, so it must name a slot the board has.
    ShopSlot& build_slot(int i) {
        return *f.shop().get_board().get_slots()[static_cast<size_t>(i)];
    }
    PassiveSlot& snack_slot(int i) {
        return *f.shop().get_board().get_passive_slots()[static_cast<size_t>(i)];
    }
    /// A key pressed and let go, then a few frames for what it started.
    void key(SDL_Keycode keycode) {
        f.input.tap(keycode);
        f.frames(3);
    }
    engine::Control* focus() { return f.input.route.gui().get_focus_owner(); }
    /// The arrows that lead the focus to `target`, found over the neighbours each arrow
    /// leads to, then pressed; false when no way of arrows gets there.
    bool walk_to(const engine::Control& target) {
        // Where two ways are equally short, the order of this table decides which one is taken.
        static constexpr std::pair<engine::Side, SDL_Keycode> ARROWS[] = {
            {engine::Side::LEFT, SDLK_LEFT},
            {engine::Side::RIGHT, SDLK_RIGHT},
            {engine::Side::TOP, SDLK_UP},
            {engine::Side::BOTTOM, SDLK_DOWN}};
        // Maps each control reached to the one before it and the arrow that led there. It also
        // serves as the list of visited places: emplace fails for a known control, so none is
        // queued twice and rings of neighbours come to an end.
        std::map<const engine::Control*, std::pair<const engine::Control*, SDL_Keycode>> way;
        // A breadth-first search, so the way found has the fewest presses. Some control must hold
        // the focus when this is called, because the search reads its neighbours first.
        std::deque<const engine::Control*> next{focus()};
        // The start has no predecessor, and that null ends the walk back from the target.
        way[focus()] = {nullptr, 0};
        while (!next.empty() && !way.count(&target)) {
            const engine::Control* at = next.front();
            next.pop_front();
            for (auto [side, arrow] : ARROWS)
                if (const engine::Control* to = at->get_focus_neighbor(side);
                    to && way.emplace(to, std::pair{at, arrow}).second)
                    next.push_back(to);
        }
        if (!way.count(&target)) return false;
        std::vector<SDL_Keycode> arrows;
        // Read backwards from the target, so each arrow goes in at the front. If RIGHT leads from
        // A to B and DOWN from B to C, the walk from C meets DOWN first and then puts RIGHT before
        // it. A target that already has the focus gives no arrows at all.
        for (const engine::Control* at = &target; way[at].first; at = way[at].first)
            arrows.insert(arrows.begin(), way[at].second);
        for (SDL_Keycode arrow : arrows) key(arrow);
        // The way was planned from the neighbours alone; this confirms that the real key presses
        // moved the focus along it.
        return focus() == &target;
    }
    /// Return on the focused place picks its ball or snack up; the arrows carry it to `to`,
    /// where Return puts it down.
    void carry(const engine::Control& from, const engine::Control& to) {
        ASSERT_TRUE(walk_to(from)) << from.name();
        key(SDLK_RETURN);
        // The second way is searched after the pick-up, so it follows the neighbours that hold
        // while something is being carried.
        ASSERT_TRUE(walk_to(to)) << to.name();
        key(SDLK_RETURN);
        f.frames(20);
    }
    /// Leaves the shop into the next round, racked, with the trace of that round only.
    void play_next_round() {
        // Cleared before play is pressed, since the events of the new round may come at any point
        // after that.
        f.trace.clear();
        f.shop().press_play();
        ASSERT_TRUE(f.until([this] { return f.game->round.balls_spawned; }));
        f.seconds(0.5);
    }
};

TEST(BarsScene, TwoBallsDraggedIntoTheCocktailBarAreMixedAndDraggedBackIntoTheBuild) {
    InTheShop s({"WITCH", "FIREBALL", "LADYBUG"});
    ShopManager& shop = s.f.shop();
    CocktailBar& bar = shop.cocktail_bar;
    s.f.game->player_info.cocktail_tickets = 1;
    // The ticket was written straight into the player's data after the shop had opened, so the bar
    // has to be told of it.
    bar.update_cocktails(1);
    s.go_to(shop.get_cocktail_door(), ShopManager::ShopState::Cocktail);
    EXPECT_FALSE(s.ui.is_popup_open()) << "the bar is a station of the shop, not a screen over it";
    EXPECT_FALSE(bar.get_line().empty());
    EXPECT_EQ(bar.get_shop_boy().dialog->text, bar.get_line()) << "the bartender greets";
    // The bar's state is followed through its whole cycle: one ball cannot be mixed, two can, and
    // taking one out again steps back. While a ball lies in the bar, both playing on and leaving
    // by the button are blocked.
    s.drag(s.build_slot(0), bar.get_slot(CocktailBar::LEFT));
    EXPECT_FALSE(bar.is_mix_button_shown()) << "one ball alone";
    EXPECT_TRUE(shop.get_play_button().is_disabled()) << "no playing on with a ball in the bar";
    EXPECT_TRUE(bar.get_move_button().is_disabled());
    s.drag(s.build_slot(1), bar.get_slot(CocktailBar::RIGHT));
    ASSERT_EQ(bar.get_state(), BarState::READY_TO_MIX);
    EXPECT_FALSE(s.f.game->player_info.build[0]) << "a ball in the bar is not in the build";
    // Back out and in again: the bar's slots take balls both ways.
    s.drag(bar.get_slot(CocktailBar::RIGHT), s.build_slot(5));
    EXPECT_EQ(bar.get_state(), BarState::CAN_MIX);
    // Slot 5 was free, because the three balls of the deck fill slots 0 to 2.
    EXPECT_EQ(s.f.game->player_info.build[5]->data->id, "FIREBALL");
    s.drag(s.build_slot(5), bar.get_slot(CocktailBar::RIGHT));
    // A click goes to the button's centre whether or not the button is shown, so its visibility is
    // asserted first.
    ASSERT_TRUE(bar.get_mix_button().is_visible_in_tree());
    s.click(bar.get_mix_button());
    // Two frames are few enough to look at the bar in the middle of mixing; the 1.5 seconds
    // further down carry it past the end.
    s.f.frames(2);
    EXPECT_TRUE(bar.get_shop_boy().is_shaking()) << "the bartender shakes while they mix";
    EXPECT_FALSE(shop.can_select()) << "nothing is touched mid-mix";
    s.f.seconds(1.5);
    EXPECT_EQ(bar.get_state(), BarState::DONE);
    EXPECT_EQ(s.f.game->player_info.cocktail_tickets, 0);
    EXPECT_EQ(bar.get_shop_boy().dialog->text,
              engine::TranslationServer::get().translate("DIAL_COCKTAIL-DONE"));
    EXPECT_EQ(shop.get_board().get_cocktail_counter().shown_text, "0") << "the ticket is spent";
    s.drag(bar.get_mixed_slot(), s.build_slot(4));
    EXPECT_TRUE(bar.is_empty());
    EXPECT_FALSE(shop.get_play_button().is_disabled());
    s.click(bar.get_move_button());
    // The slide is 0 at the counter, so less than one unit away counts as back.
    ASSERT_TRUE(s.f.until([&] { return std::abs(shop.get_view().slide) < 1.0f; }, 3.0));
    EXPECT_EQ(shop.get_state(), ShopManager::ShopState::Balls);

    const BallItemPtr& mixed = s.f.game->player_info.build[4];
    ASSERT_TRUE(mixed);
    // The id joins both parts with the left slot's ball first.
    EXPECT_EQ(mixed->get_mixed_id(), "WITCH/FIREBALL");
    const auto& build = s.f.game->player_info.build;
    // Three balls went in and two became one, which leaves the mixed ball and the ladybug.
    EXPECT_EQ(std::count_if(build.begin(), build.end(), [](const BallItemPtr& b) { return b; }), 2);
    s.play_next_round();
    // The mixed ball must act as both of its parts when the round starts, so the trace is searched
    // for each id.
    const std::vector<std::string> round_start = s.f.trace_of({"ROUND-START"});
    EXPECT_THAT(round_start, Contains("ROUND-START WITCH"));
    EXPECT_THAT(round_start, Contains("ROUND-START FIREBALL"));
}

TEST(BarsScene, TheCocktailBarIsWorkedByKeysAlone) {
    InTheShop s({"WITCH", "FIREBALL", "LADYBUG"});
    ShopManager& shop = s.f.shop();
    CocktailBar& bar = shop.cocktail_bar;
    s.f.game->player_info.cocktail_tickets = 1;
    bar.update_cocktails(1);
    // walk_to does not wait for the shop by itself, and neighbours looked up during the opening
    // could still change.
    s.settle();
    ASSERT_TRUE(s.walk_to(shop.get_cocktail_door()));
    s.key(SDLK_RETURN);
    ASSERT_TRUE(s.f.until([&] { return !shop.moving(); }));
    ASSERT_EQ(shop.get_state(), ShopManager::ShopState::Cocktail);
    EXPECT_EQ(s.focus(), bar.get_slot(CocktailBar::LEFT).focus) << "the keys come along";
    // The counter slid out of sight: the arrows leave it out.
    for (SDL_Keycode k : {SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_UP, SDLK_TAB}) {
        // Five presses are tried one after another from wherever the last one led, and none may
        // end on an offer or the reroll button.
        s.key(k);
        for (ShopSlot* offer : shop.get_shop_slots()) EXPECT_NE(s.focus(), offer->focus);
        EXPECT_NE(s.focus(), &shop.get_reroll_button());
    }
    s.carry(*s.build_slot(0).focus, *bar.get_slot(CocktailBar::LEFT).focus);
    s.carry(*s.build_slot(1).focus, *bar.get_slot(CocktailBar::RIGHT).focus);
    ASSERT_EQ(bar.get_state(), BarState::READY_TO_MIX);
    ASSERT_TRUE(s.walk_to(bar.get_mix_button()));
    s.key(SDLK_RETURN);
    EXPECT_TRUE(bar.is_mixing());
    // The pressed button disappears once mixing starts. Without a new owner the focus would be
    // lost, and the next walk would have nowhere to start from.
    EXPECT_EQ(s.focus(), bar.get_mixed_slot().focus) << "the button went: the keys wait there";
    s.f.seconds(1.5);
    ASSERT_EQ(bar.get_state(), BarState::DONE);
    s.carry(*bar.get_mixed_slot().focus, *s.build_slot(4).focus);
    EXPECT_TRUE(bar.is_empty());
    ASSERT_TRUE(s.f.game->player_info.build[4]);
    EXPECT_EQ(s.f.game->player_info.build[4]->get_mixed_id(), "WITCH/FIREBALL");
    ASSERT_TRUE(s.walk_to(bar.get_move_button()));
    s.key(SDLK_RETURN);
    ASSERT_TRUE(s.f.until([&] { return !shop.moving(); }));
    EXPECT_EQ(shop.get_state(), ShopManager::ShopState::Balls);
    // Leaving the bar returns the focus to the door that was used, not to some default place at
    // the counter.
    EXPECT_EQ(s.focus(), &shop.get_cocktail_door()) << "back where the player left";
}

TEST(BarsScene, TheTapasBarIsWorkedByKeysAlone) {
    InTheShop s({"LADYBUG"});
    ShopManager& shop = s.f.shop();
    TapasBar& bar = shop.tapas_bar;
    s.f.game->player_info.snack_tickets = 2;
    // Makes the bar take notice of the two tickets set above; one pays for the snack taken and the
    // other for the snack sold.
    bar.update_passives();
    s.settle();
    ASSERT_TRUE(s.walk_to(shop.get_tapas_door()));
    s.key(SDLK_RETURN);
    ASSERT_TRUE(s.f.until([&] { return !shop.moving(); }));
    ASSERT_EQ(shop.get_state(), ShopManager::ShopState::Tapas);
    EXPECT_EQ(s.focus(), bar.get_offer_slot(0).focus);
    // One offer taken onto the board for a ticket, one sold from the bar for its price.
    const BallItemPtr taken = bar.get_offers()[1];
    s.carry(*bar.get_offer_slot(1).focus, *s.snack_slot(0).focus);
    ASSERT_TRUE(s.f.game->player_info.passives[0]);
    EXPECT_EQ(s.f.game->player_info.passives[0], taken);
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 1);
    ASSERT_TRUE(bar.has_offers());
    // Read after the first purchase, so this belongs to the offers that the remaining ticket
    // allows. The money is noted now as well, to measure the sale alone.
    const BallItemPtr sold = bar.get_offers()[2];
    const int64_t money = s.f.game->player_info.money;
    s.carry(*bar.get_offer_slot(2).focus, *bar.get_sell_zone().focus);
    EXPECT_EQ(s.f.game->player_info.money, money + sold->get_sell_price());
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 0);
    // The sale used the last ticket, so no offers are left standing.
    EXPECT_FALSE(bar.has_offers());
    ASSERT_TRUE(s.walk_to(bar.get_move_button()));
    s.key(SDLK_RETURN);
    ASSERT_TRUE(s.f.until([&] { return !shop.moving(); }));
    EXPECT_EQ(shop.get_state(), ShopManager::ShopState::Balls);
    EXPECT_EQ(s.focus(), &shop.get_tapas_door());
}

TEST(BarsScene, TheCubesPopupOpensByKeysAndTheKeysComeBackToItsButton) {
    InTheShop s({"LADYBUG"}, {}, {"DEMON"});
    ShopManager& shop = s.f.shop();
    s.settle();
    ASSERT_TRUE(s.walk_to(shop.get_cubes_button()));
    s.key(SDLK_RETURN);
    s.f.frames(30);
    ASSERT_TRUE(s.ui.is_open(PopupKind::CUBES));
    // Escape closes the popup and does not go on to open the settings, as the check for any open
    // popup shows.
    s.key(SDLK_ESCAPE);
    s.f.frames(30);
    EXPECT_FALSE(s.ui.is_popup_open());
    EXPECT_EQ(s.focus(), &shop.get_cubes_button());
}

TEST(BarsScene, TheFirstCubeBringsItsButtonAtOnceAndTheArrowsReachItFromTheRack) {
    InTheShop s({"LADYBUG"});
    ShopManager& shop = s.f.shop();
    const CustomButton& button = shop.get_cubes_button();
    s.settle();
    ASSERT_FALSE(button.is_visible_in_tree());
    // The console adds the cube while the shop is open, so the board has to notice the change
    // during the visit.
    EXPECT_TRUE(s.f.services.debug_commands->console.execute("obtaincube demon"));
    s.f.frames(2);
    ASSERT_TRUE(button.is_visible_in_tree()) << "in this visit, not the next";
    EXPECT_TRUE(shop.get_board().are_info_icons_up());
    // The right ends of the rack's rows beside it lead right to it; left leads back.
    for (int beside : {2, 5}) {
        s.build_slot(beside).focus->grab_focus();
        s.key(SDLK_RIGHT);
        EXPECT_EQ(s.focus(), &button) << "from slot " << beside;
    }
    // The loop ended by coming from slot 5, yet left leads to slot 2: the button has one fixed
    // neighbour on that side and does not remember where the focus came from.
    s.key(SDLK_LEFT);
    EXPECT_EQ(s.focus(), s.build_slot(2).focus);
}

TEST(BarsScene, AtTheCocktailBarTheHoverCardLeavesTheBartendersLineInSight) {
    // A wide and a tall window are both tried, since the layout and the room beside the bubble
    // differ between them.
    for (engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        InTheShop s({"WITCH", "FIREBALL", "LADYBUG", "DICE"});
        s.f.game->camera.set_window_size(window);
        ShopManager& shop = s.f.shop();
        s.f.game->player_info.cocktail_tickets = 1;
        shop.cocktail_bar.update_cocktails(1);
        s.go_to(shop.get_cocktail_door(), ShopManager::ShopState::Cocktail);
        const DialogBox& line = *shop.cocktail_bar.get_shop_boy().dialog;
        ASSERT_TRUE(line.is_visible_in_tree());
        // The bubble is given in the dialog's own coordinates. It is taken into the world first
        // and then through the camera, corner by corner, because the card it is compared with is
        // placed on the screen.
        const engine::Rect2 bubble = line.get_global_transform().xform_bounds(line.bubble_rect());
        const engine::Vec2 a = s.f.game->camera.world_to_screen(bubble.position);
        const engine::Vec2 b = s.f.game->camera.world_to_screen(bubble.end());
        for (int i = 0; i < 4; ++i) {
            s.f.input.frame_of(ScriptedInput::move_to(s.on_screen(s.build_slot(i))));
            s.f.frames(20);
            const InfoDisplay& card = s.ui.info_display();
            ASSERT_TRUE(card.is_info_visible()) << i;
            // The card is drawn scaled, so its size must be multiplied before the comparison; the
            // bare size would describe a different area.
            const engine::Rect2 drawn{card.get_offset(), card.card->get_size() * card.get_scale()};
            // A rectangle is a position and a size, so the second corner is turned into a size by
            // subtracting the first.
            EXPECT_FALSE(drawn.intersects({a, b - a})) << window.x << "x" << window.y << " " << i;
        }
    }
}

TEST(BarsScene, AWindowResizedAtTheCocktailBarKeepsTheBartenderInView) {
    struct Case {
        engine::Vec2 from, to;
    };
    for (const Case& c : {Case{{1280, 720}, {1000, 850}}, Case{{1280, 720}, {720, 1280}},
                          Case{{720, 1280}, {1280, 720}}}) {
        InTheShop s({"WITCH", "FIREBALL"});
        s.f.game->camera.set_window_size(c.from);
        ShopManager& shop = s.f.shop();
        s.go_to(shop.get_cocktail_door(), ShopManager::ShopState::Cocktail);
        // The resize comes after the view has arrived at the bar, so the view has to be placed
        // anew for the new shape. The frames that follow give it time to do so.
        s.f.game->camera.set_window_size(c.to);
        s.f.frames(120);
        const engine::Vec2 bartender = s.on_screen(shop.cocktail_bar.get_shop_boy());
        // The extra brackets are needed because the preprocessor would otherwise split the macro's
        // argument at the commas inside the braces.
        EXPECT_TRUE((engine::Rect2{{0, 0}, c.to}.has_point(bartender)))
            << c.to.x << "x" << c.to.y << " " << bartender.x << "," << bartender.y;
    }
}

TEST(BarsScene, TheBackRequestAtABarTakesItsBallsHomeAndNeverOpensTheSettingsOverIt) {
    InTheShop s({"WITCH", "FIREBALL"});
    ShopManager& shop = s.f.shop();
    CocktailBar& bar = shop.cocktail_bar;
    s.f.game->player_info.cocktail_tickets = 1;
    bar.update_cocktails(1);
    s.go_to(shop.get_cocktail_door(), ShopManager::ShopState::Cocktail);
    s.drag(s.build_slot(0), bar.get_slot(CocktailBar::LEFT));
    s.drag(s.build_slot(1), bar.get_slot(CocktailBar::RIGHT));
    s.click(bar.get_mix_button());
    s.f.seconds(1.5);
    // The finished ball is deliberately left in the bar, so that the back request has something to
    // take home.
    ASSERT_EQ(bar.get_state(), BarState::DONE);
    s.f.input.tap(SDLK_ESCAPE);
    s.f.frames(5);
    EXPECT_FALSE(s.ui.is_settings_open());
    EXPECT_TRUE(bar.is_empty());
    // Slots 0 and 1 were both emptied for the mix, and the result is expected in the first of
    // them.
    EXPECT_EQ(s.f.game->player_info.build[0]->get_mixed_id(), "WITCH/FIREBALL");
    // One request does both jobs: it clears the bar and sends the view back to the counter.
    ASSERT_TRUE(s.f.until([&] { return !shop.moving(); }));
    EXPECT_EQ(shop.get_state(), ShopManager::ShopState::Balls);
    // At the counter the request still opens the settings.
    s.f.input.tap(SDLK_ESCAPE);
    s.f.frames(30);
    EXPECT_TRUE(s.ui.is_settings_open());
}

TEST(BarsScene, ASnackDraggedFromTheTapasBarActsInTheNextRound) {
    InTheShop s({"LADYBUG", "DICE"});
    ShopManager& shop = s.f.shop();
    TapasBar& bar = shop.tapas_bar;
    s.f.game->player_info.snack_tickets = 1;
    bar.update_passives();
    // An espresso in the middle offer, as a continued run would bring it back.
    BallItemPtr espresso = s.f.item("ESPRESSO");
    espresso->level = 1;
    // The bar's own state is copied with just the middle offer exchanged. The count of used
    // tickets is carried over too, so that restoring does not change how many the bar believes
    // were spent.
    RunState saved;
    saved.snack_tickets_used = bar.get_snack_tickets_used();
    saved.shop_passives = {bar.get_offers()[0], espresso, bar.get_offers()[2]};
    bar.restore_from(saved);
    // Called after the restore and before the door is used, so the slots hold the exchanged offers
    // when they are dragged from.
    bar.restock_passives();
    s.go_to(shop.get_tapas_door(), ShopManager::ShopState::Tapas);
    // An offer dropped on a ball slot goes back to its place.
    s.drag(bar.get_offer_slot(1), s.build_slot(0));
    // A snack does not fit a ball slot, so the drop must cost nothing: the same item is still on
    // offer for the next drag.
    EXPECT_EQ(bar.get_offers()[1], espresso);
    s.drag(bar.get_offer_slot(1), s.snack_slot(0));
    ASSERT_TRUE(s.f.game->player_info.passives[0]);
    EXPECT_EQ(s.f.game->player_info.passives[0]->data->id, "ESPRESSO");
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 0);
    EXPECT_FALSE(bar.has_offers()) << "the last ticket spent: the others go, none come";
    EXPECT_EQ(shop.get_board().get_snack_counter().shown_text, "0");
    ASSERT_NE(s.snack_slot(0).get_passive(), nullptr) << "the board shows the snack taken";

    // Clears the trace and starts the round, so the espresso's entry can come only from this
    // round's start.
    s.play_next_round();
    EXPECT_THAT(s.f.trace_of({"ROUND-START"}), Contains("ROUND-START ESPRESSO"));
}

TEST(BarsScene, AnOfferDroppedOnTheTapasBarsSellZoneTurnsItsTicketIntoItsPrice) {
    InTheShop s({"LADYBUG"});
    ShopManager& shop = s.f.shop();
    TapasBar& bar = shop.tapas_bar;
    // Joined to the tree before the sale, since it has to be present to record what is bought and
    // sold.
    auto& report = s.f.tree.root().add_child<RunReport>(*s.f.game);
    s.f.game->player_info.snack_tickets = 2;
    bar.update_passives();
    s.go_to(shop.get_tapas_door(), ShopManager::ShopState::Tapas);
    // Held by pointer, because the bar replaces its offers after the sale and this one could no
    // longer be looked up there.
    const BallItemPtr offer = bar.get_offers()[0];
    const int64_t money = s.f.game->player_info.money;
    // The exact match below allows a single entry, so earlier ones have to go.
    s.f.trace.clear();
    s.drag(bar.get_offer_slot(0), bar.get_sell_zone());
    EXPECT_EQ(s.f.game->player_info.money, money + offer->get_sell_price());
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 1);
    // One of the two tickets is gone from the player and shows up here as used.
    EXPECT_EQ(bar.get_snack_tickets_used(), 1);
    EXPECT_THAT(s.f.trace_of({"SELL-SELF"}), testing::ElementsAre("SELL-SELF " + offer->data->id));
    // Selling straight from the bar counts as a purchase and a sale of the same snack, so both
    // lists name it.
    EXPECT_THAT(report.bought, testing::ElementsAre(offer->data->id));
    EXPECT_THAT(report.sold, testing::ElementsAre(offer->data->id));
    EXPECT_TRUE(bar.has_offers()) << "a ticket is left: three new offers";
    // The snack passes from the offer to its price without ever resting in one of the player's
    // slots.
    for (const BallItemPtr& p : s.f.game->player_info.passives) EXPECT_FALSE(p);
}

TEST(BarsScene, WhileAnOfferIsHeldTheOthersDimAndDrawBack) {
    InTheShop s({"LADYBUG"});
    ShopManager& shop = s.f.shop();
    TapasBar& bar = shop.tapas_bar;
    s.f.game->player_info.snack_tickets = 1;
    bar.update_passives();
    s.go_to(shop.get_tapas_door(), ShopManager::ShopState::Tapas);
    const engine::Vec2 from = s.on_screen(bar.get_offer_slot(0));
    s.f.input.frame_of(ScriptedInput::move_to(from));
    // The drag is played by hand, frame by frame, because the helper would release at once and the
    // state in between is what matters here.
    s.f.input.frame_of(ScriptedInput::press(from));
    s.f.input.frame_of(ScriptedInput::move_to(from + engine::Vec2{0, 120}));
    s.f.frames(30);
    // The slot still reports its snack while it is in the hand, which is how it can be found again
    // after the drop.
    ShopPassive* held = bar.get_offer_slot(0).get_passive();
    ShopPassive* other = bar.get_offer_slot(2).get_passive();
    ASSERT_TRUE(held && other);
    EXPECT_EQ(shop.get_grabbed_passive(), held);
    // Dimming lowers the modulate colour, so the red channel is enough to read the brightness. A
    // neighbour's slot dims along with its snack.
    EXPECT_LT(other->get_modulate().r, 0.5f);
    EXPECT_LT(bar.get_offer_slot(1).get_modulate().r, 0.5f);
    EXPECT_EQ(held->get_modulate().r, 1.0f) << "the held one stays bright";
    EXPECT_NEAR(other->offset.y, -TapasBar::RETRACT, 1.0f);
    // Released at the point of the last move, away from any slot.
    s.f.input.frame_of(ScriptedInput::release(from + engine::Vec2{0, 120}));
    s.f.frames(30);
    EXPECT_EQ(bar.get_offer_slot(0).get_passive(), held) << "dropped on nothing, it goes back";
    EXPECT_EQ(other->get_modulate().r, 1.0f);
    EXPECT_NEAR(other->offset.y, 0.0f, 1.0f);
}

TEST(BarsScene, TheBoardShowsTheRoundsMapTheTicketsAndTheCubesButtonThatOpensThePopup) {
    InTheShop s({"LADYBUG"}, {}, {"DEMON"});
    ShopManager& shop = s.f.shop();
    const BuildBoard& board = shop.get_board();
    EXPECT_EQ(board.get_rounds_map().face, RoundsMap::Face::TRACK);
    EXPECT_EQ(board.get_rounds_map().round_index, 1);
    EXPECT_TRUE(board.get_snack_counter().visible);
    EXPECT_TRUE(board.get_cocktail_counter().visible);
    // Ticket fly-ins must be over first, since the counter is read on the next line.
    s.settle();
    EXPECT_EQ(board.get_snack_counter().shown_text, "1") << "the first win's snack ticket";
    ASSERT_TRUE(shop.get_cubes_button().is_visible_in_tree());
    EXPECT_TRUE(board.are_info_icons_up());
    s.click(shop.get_cubes_button());
    s.f.frames(30);
    EXPECT_TRUE(s.ui.is_open(PopupKind::CUBES));
    EXPECT_TRUE(s.ui.are_cubes_open);

    // A second shop without cubes is opened for contrast, so the button is shown to depend on
    // owning one.
    InTheShop none({"LADYBUG"});
    EXPECT_FALSE(none.f.shop().get_cubes_button().is_visible_in_tree()) << "no cubes, no button";
    EXPECT_FALSE(none.f.shop().get_board().are_info_icons_up());
}
TEST(BarsScene, ASnacksCardNamesTheThemeOfTheSetItNeeds) {
    InTheShop s({"LADYBUG"}, {"FRUIT-SALAD"});
    const ShopManager& shop = s.f.shop();
    // Waits for the same things as settle except popups; the snack must have stopped moving before
    // the mouse is sent to it.
    ASSERT_TRUE(s.f.until([&] { return shop.get_introt() <= 0.0 && !shop.is_animating_ticket(); }));
    s.f.frames(30);
    ShopPassive* snack = s.snack_slot(0).get_passive();
    ASSERT_NE(snack, nullptr);
    s.f.input.frame_of(
        ScriptedInput::move_to(s.f.game->camera.world_to_screen(snack->get_global_position())));
    s.f.frames(30);
    InfoDisplay& card = s.ui.info_display();
    ASSERT_TRUE(card.is_info_visible());
    // The card holds the translated text, so the expected value goes through the translation
    // server as well and the test holds in any language.
    EXPECT_EQ(card.tags,
              std::vector<std::string>{engine::TranslationServer::get().translate("TAG_FOOD")})
        << "the set 6_FOOD reads as the food theme's tag";
}

TEST(BarsScene, ABarsDoorSlidesTheViewToTheBarAndItsButtonBack) {
    InTheShop s({"LADYBUG"});
    ShopManager& shop = s.f.shop();
    s.settle();
    s.click(shop.get_tapas_door());
    s.f.frames(3);
    EXPECT_GE(shop.get_board().snack_ping_progress(), 0.0) << "the snack count flashes";
    ASSERT_TRUE(s.f.until([&] { return !shop.moving(); }, 2.0));
    // The expected slide is the distance between counter and bar in the layout. It can be
    // negative, so the tolerance of a tenth is taken from its absolute value.
    const float at_bar = shop.get_layout().counter_x - shop.get_layout().tapas_x();
    EXPECT_NEAR(shop.get_view().slide, at_bar, std::abs(at_bar) * 0.1f);
    s.f.frames(30);
    s.click(shop.tapas_bar.get_move_button());
    ASSERT_TRUE(s.f.until([&] { return std::abs(shop.get_view().slide) < 1.0f; }, 3.0));
    EXPECT_EQ(shop.get_state(), ShopManager::ShopState::Balls);
}
TEST(BarsScene, OwnedSnacksStandOnTheBoardAndHearTheShopsEvents) {
    InTheShop s({"LADYBUG"}, {"ESPRESSO", "TV-DINNER"});
    // A reference and not a copy, so the checks after the drag see the player's slots as they are
    // then.
    const auto& passives = s.f.game->player_info.passives;
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(s.snack_slot(i).get_passive(), nullptr);
        EXPECT_EQ(s.snack_slot(i).get_passive()->passive_item, passives[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(s.snack_slot(2).is_empty());
    // The dinner brings its two scrap balls as the shop opens.
    EXPECT_THAT(s.f.trace_of({"ENTER-SHOP"}), Contains("ENTER-SHOP TV-DINNER"));
    // The deck brought one ball, so the scrap balls found here were added as the shop opened.
    const auto& build = s.f.game->player_info.build;
    EXPECT_EQ(std::count_if(build.begin(), build.end(),
                            [](const BallItemPtr& b) { return b && b->has_id("SCRAP"); }),
              2);
    // Moved onto the other snack's slot, the two swap, and the player's slots follow.
    s.drag(s.snack_slot(0), s.snack_slot(1));
    EXPECT_EQ(passives[0]->data->id, "TV-DINNER");
    EXPECT_EQ(passives[1]->data->id, "ESPRESSO");
    // Checks the displayed side too: the board's slot must show the very item that the player's
    // data now holds in that place.
    EXPECT_EQ(s.snack_slot(0).get_passive()->passive_item, passives[0]);
}

TEST(BarsScene, ASnackDroppedOnTheSellZoneIsSoldAndActsOnItsSale) {
    InTheShop s({"CAULDRON"}, {"LOVE-CAKE"});
    // The level is raised before the sale because it enters the price, 4 here.
    s.f.game->player_info.passives[0]->level = 2;
    auto& report = s.f.tree.root().add_child<RunReport>(*s.f.game);
    s.f.game->player_info.hp = 1;
    const int64_t money = s.f.game->player_info.money;
    // Noted before the drag; the ball has to gain from hearing the sale, whatever its starting
    // score is.
    const int64_t cauldron = s.f.game->player_info.build[0]->get_score();
    s.f.trace.clear();
    s.drag(s.snack_slot(0), s.f.shop().get_sell_zone());
    EXPECT_TRUE(s.snack_slot(0).is_empty());
    EXPECT_EQ(s.f.game->player_info.passives[0], nullptr);
    EXPECT_EQ(s.f.game->player_info.money, money + 4) << "an uncommon snack of level 2 sells for 4";
    EXPECT_EQ(s.f.game->player_info.hp, 2) << "the cake heals as it is sold";
    EXPECT_GT(s.f.game->player_info.build[0]->get_score(), cauldron) << "the others hear the sale";
    EXPECT_THAT(s.f.trace_of({"SELL-SELF"}), testing::ElementsAre("SELL-SELF LOVE-CAKE"));
    EXPECT_THAT(report.sold, testing::ElementsAre("LOVE-CAKE"));
}

TEST(BarsScene, APadCarriesASnackToAnEmptySnackSlot) {
    InTheShop s({"LADYBUG"}, {"ESPRESSO"});
    ASSERT_TRUE(s.f.until(
        [&] { return s.f.shop().get_introt() <= 0.0 && !s.f.shop().is_animating_ticket(); }));
    // A first press and release of the pad makes it the active device, which the assertion below
    // confirms before the carrying starts.
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    ASSERT_TRUE(s.f.services.input_manager->is_controller());
    const BallItemPtr snack = s.f.game->player_info.passives[0];
    s.snack_slot(0).focus->grab_focus();
    s.f.frames(5);
    // With the pad the button is held for the whole way and its release puts the snack down,
    // unlike the keys, where one Return picks up and a second one drops.
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, true));
    // The focus is set directly, since the subject is carrying between slots and not the route the
    // stick or arrows would take.
    s.snack_slot(3).focus->grab_focus();
    s.f.frames(10);
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, false));
    s.f.frames(10);
    EXPECT_EQ(s.f.game->player_info.passives[3], snack);
    EXPECT_TRUE(s.snack_slot(0).is_empty());
}

TEST(BarsScene, ACubeAddedBetweenRoundsShowsItsPopupAndListensInTheRound) {
    InTheShop s({"LADYBUG", "DICE"});
    // Plays the second round, which is ended at once, so that the next press leads into the third.
    s.f.shop().press_play();
    ASSERT_TRUE(s.f.until([&] { return s.f.game->round.balls_spawned; }));
    s.f.game->debug_round_end(true);
    s.f.answer(PopupKind::ROUND_OVER, "continue");
    // The third round brings a cube, and its popup holds the round until it is seen.
    s.f.shop().press_play();
    ASSERT_TRUE(s.f.until([&] { return s.ui.is_open(PopupKind::CUBE_ADDED); }));
    s.f.frames(30);
    ASSERT_EQ(s.f.game->player_info.cubes.size(), 1u);
    const BallItemPtr cube = s.f.game->player_info.cubes[0];
    // The lookup returns the general popup type, and the cast holds because this kind is always
    // the cube popup's own class.
    auto& popup = static_cast<CubeAddedPopup&>(s.ui.popup(PopupKind::CUBE_ADDED));
    EXPECT_EQ(popup.cube_data, cube->data);
    EXPECT_THAT(popup.cube_info->l_name->get_text(),
                testing::HasSubstr(cube->data->get_formatted_name()));
    s.click(*popup.ok_button);
    s.f.frames(30);
    EXPECT_FALSE(s.ui.is_popup_open());
    // The cube listens beside the table, before the balls.
    const auto& listeners = s.f.game->events.listeners_of(event::POCKET_ANOTHER);
    // Without this check, front() on an empty list would be undefined.
    ASSERT_FALSE(listeners.empty());
    // Being first in the list means the cube is told of a pocketed ball before the other
    // listeners.
    EXPECT_EQ(listeners.front()->get_item(), cube.get());
}

TEST(BarsScene, TheCubesPopupShowsEachCubeOnceAtLevelOneAndLetsItsCardOpen) {
    InTheShop s({"LADYBUG"});
    for (const char* id : {"DEMON", "THORNS", "WEIGHTS"})
        s.f.game->player_info.cubes.push_back(s.f.item(id));
    // The player's cube is raised to level 3, yet its cell must show level 1, so the popup cannot
    // be displaying the player's own item.
    s.f.game->player_info.cubes[1]->level = 3;
    auto& popup = static_cast<CubesPopup&>(s.ui.popup(PopupKind::CUBES));
    // Opened twice to show that the cells are rebuilt: if the old ones stayed, the second round
    // would count six.
    for (int opening = 0; opening < 2; ++opening) {
        s.ui.open_cubes(s.f.game->player_info.cubes);
        s.f.frames(30);
        ASSERT_EQ(popup.cells.size(), 3u);
        for (CubeCell* cell : popup.cells) EXPECT_EQ(cell->cube().item()->level, 1);
        EXPECT_TRUE(s.ui.are_cubes_open);
        popup.close_menu();
        s.f.frames(30);
        EXPECT_FALSE(s.ui.are_cubes_open);
    }
    s.ui.open_cubes(s.f.game->player_info.cubes);
    s.f.frames(30);
    s.f.input.frame_of(ScriptedInput::move_to(popup.cells[2]->get_global_rect().center()));
    // Hovering has to name both the object under the mouse and the item behind it, since the card
    // is filled from what is hovered.
    EXPECT_EQ(s.f.services.global->hover.hovered_item_object.get(), &popup.cells[2]->cube());
    EXPECT_EQ(s.f.services.global->hover.hovered_item->data->id, "WEIGHTS");
    // Its card pictures the cube as a cube.
    const InfoDisplay& card = s.ui.info_display();
    ASSERT_TRUE(s.f.until([&] { return card.is_info_visible(); }));
    s.f.frames(30);
    EXPECT_TRUE(card.cube_picture().is_visible());
    EXPECT_FALSE(card.sphere_picture().is_visible());
}

TEST(BarsScene, TheBotMixesItsTwoWeakestBallsAndTakesASnackForItsTickets) {
    InTheShop s({"LADYBUG", "DICE", "FIREBALL", "DICE"});
    // Ten extra points lift the fireball out of the two weakest, which leaves the ladybug and a
    // dice for the bot to mix.
    s.f.game->player_info.build[2]->add_extra_score(10);
    s.f.game->player_info.cocktail_tickets = 1;
    s.f.game->player_info.snack_tickets = 1;
    s.f.shop().cocktail_bar.update_cocktails(1);
    s.f.shop().tapas_bar.update_passives();
    // Remembered before the bot acts, because the purchase empties the offers.
    const BallItemPtr first_offer = s.f.shop().tapas_bar.get_offers()[0];
    auto& report = s.f.tree.root().add_child<RunReport>(*s.f.game);
    s.f.frames(1);
    AutoBartender bot(*s.f.game);
    bot.use_bars();
    // The order is part of the check: the snack is taken first and the mix follows, listed under
    // the id of the mixed ball.
    EXPECT_THAT(report.bought, testing::ElementsAre(first_offer->data->id, "LADYBUG/DICE"));

    EXPECT_EQ(s.f.game->player_info.passives[0], first_offer);
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 0);
    EXPECT_EQ(s.f.game->player_info.cocktail_tickets, 0);
    std::vector<std::string> build;
    for (const BallItemPtr& ball : s.f.game->player_info.build)
        if (ball) build.push_back(ball->get_mixed_id());
    // Which slot the mixed ball lands in is left open, so the balls are compared in any order. The
    // second dice must survive: four balls become three.
    EXPECT_THAT(build, testing::UnorderedElementsAre("LADYBUG/DICE", "FIREBALL", "DICE"));
    EXPECT_TRUE(s.f.shop().cocktail_bar.is_empty());
}

}  // namespace
}  // namespace game::test

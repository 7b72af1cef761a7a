// The bars and the cube popups as the player meets them: through the input route, between rounds,
// and in the round that follows.

#include "engine/i18n/translation_server.h"
#include "game/app/auto_bartender.h"
#include "game/app/run_report.h"
#include "game/shop/build_board.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/cocktail_bar_popup.h"
#include "game/shop/cube_added_popup.h"
#include "game/shop/cube_cell.h"
#include "game/shop/cube_info.h"
#include "game/shop/cubes_popup.h"
#include "game/shop/info_display.h"
#include "game/shop/passive_slot.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_passive.h"
#include "game/shop/shop_view.h"
#include "game/shop/snack_cell.h"
#include "game/shop/tapas_bar.h"
#include "game/shop/tapas_bar_popup.h"
#include "game/table/camera.h"
#include "game/table/passive_cube.h"
#include "game/ui/ball_icon.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"
#include "tests/game/support/game_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace game::test {
namespace {

using testing::Contains;

/// A run on a difficulty with both bars and cubes every third round, in the shop after its first
/// round.
struct InTheShop {
    GameFixture f;
    UIManager& ui;

    explicit InTheShop(std::vector<std::string> build, std::vector<std::string> snacks = {})
        : ui(*f.services.ui_manager) {
        f.services.global->chosen_difficulty =
            f.services.ball_database->id_to_difficulty.at("diff_4");
        f.use_deck(std::move(build));
        f.start_and_rack();
        for (size_t i = 0; i < snacks.size(); ++i)
            f.game->player_info.passives[i] = f.item(snacks[i]);
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        EXPECT_TRUE(f.game->round.in_shop);
        // The shop's doors hand their screens the game; these tests open them directly too.
        for (PopupKind bar : {PopupKind::COCKTAIL_BAR, PopupKind::TAPAS_BAR})
            static_cast<BarPopup&>(ui.popup(bar)).set_game(*f.game);
    }
    void click(const engine::Control& control) {
        f.input.click(control.get_global_rect().center());
    }
    /// A mouse drag between two places of the shop, once its opening and the round's tickets'
    /// fly-ins are over.
    void drag(const engine::Node2D& from, const engine::Node2D& to) {
        const ShopManager& shop = f.shop();
        ASSERT_TRUE(f.until([&] {
            return shop.get_introt() <= 0.0 && !ui.is_popup_open() && !shop.is_animating_ticket();
        }));
        f.frames(30);
        const Camera& camera = f.game->camera;
        f.input.drag(camera.world_to_screen(from.get_global_position()),
                     camera.world_to_screen(to.get_global_position()));
        f.frames(20);
    }
    PassiveSlot& snack_slot(int i) {
        return *f.shop().board->get_passive_slots()[static_cast<size_t>(i)];
    }
    /// Leaves the shop into the next round, racked, with the trace of that round only.
    void play_next_round() {
        f.trace.clear();
        f.shop().press_play();
        ASSERT_TRUE(f.until([this] { return f.game->round.balls_spawned; }));
        f.seconds(0.5);
    }
};

TEST(BarsScene, TwoBallsMixedAtTheCocktailBarRunBothAbilitiesInTheNextRound) {
    InTheShop s({"WITCH", "FIREBALL", "LADYBUG"});
    s.f.game->player_info.cocktail_tickets = 1;
    s.f.shop().cocktail_bar.update_cocktails(1);
    s.ui.open_cocktail_bar();
    s.f.frames(30);
    auto& screen = static_cast<CocktailBarPopup&>(s.ui.popup(PopupKind::COCKTAIL_BAR));
    for (BallIcon* icon : screen.build_icons) {
        if (!icon->item()) continue;
        EXPECT_GT(static_cast<engine::Control*>(icon->find_child("Sphere"))->get_size().x, 0)
            << "every ball shows before it is pointed at";
    }
    const engine::Vec2 second = screen.build_icons[1]->get_global_rect().center();
    s.click(*screen.build_icons[0]);
    s.f.frames(2);
    EXPECT_EQ(screen.build_icons[1]->get_global_rect().center(), second)
        << "the next ball stays where it was";
    const engine::Vec2 panel = screen.main_panel->get_size();
    s.click(*screen.build_icons[1]);
    ASSERT_TRUE(screen.mix_button->is_visible_in_tree());
    s.f.frames(2);
    EXPECT_EQ(screen.main_panel->get_size(), panel) << "the screen keeps its size as Mix shows";
    EXPECT_FALSE(screen.can_close()) << "no leaving with balls in the bar";
    s.click(*screen.mix_button);
    s.f.seconds(1.5);
    CocktailBar& bar = s.f.shop().cocktail_bar;
    EXPECT_EQ(bar.get_state(), BarState::DONE);
    EXPECT_EQ(s.f.game->player_info.cocktail_tickets, 0);
    s.click(*screen.slot_icons[CocktailBar::CENTER]);
    EXPECT_TRUE(bar.is_empty());
    s.f.frames(2);
    ASSERT_TRUE(screen.can_close());
    s.click(*screen.close_btn);
    s.f.frames(30);

    const auto& build = s.f.game->player_info.build;
    const auto mixed = std::find_if(build.begin(), build.end(),
                                    [](const BallItemPtr& b) { return b && b->is_mixed(); });
    ASSERT_NE(mixed, build.end());
    EXPECT_EQ((*mixed)->get_mixed_id(), "WITCH/FIREBALL");
    EXPECT_EQ(std::count_if(build.begin(), build.end(), [](const BallItemPtr& b) { return b; }), 2);
    s.play_next_round();
    const std::vector<std::string> round_start = s.f.trace_of({"ROUND-START"});
    EXPECT_THAT(round_start, Contains("ROUND-START WITCH"));
    EXPECT_THAT(round_start, Contains("ROUND-START FIREBALL"));
}

TEST(BarsScene, ASnackTakenAtTheTapasBarActsInTheNextRound) {
    InTheShop s({"LADYBUG", "DICE"});
    TapasBar& bar = s.f.shop().tapas_bar;
    s.f.game->player_info.snack_tickets = 1;
    bar.update_passives();
    // An espresso in the middle offer, as a continued run would bring it back.
    BallItemPtr espresso = s.f.item("ESPRESSO");
    espresso->level = 1;
    RunState saved;
    saved.snack_tickets_used = bar.get_snack_tickets_used();
    saved.shop_passives = {bar.get_offers()[0], espresso, bar.get_offers()[2]};
    bar.restore_from(saved);
    bar.restock_passives();
    s.ui.open_tapas_bar();
    s.f.frames(30);
    auto& screen = static_cast<TapasBarPopup&>(s.ui.popup(PopupKind::TAPAS_BAR));
    s.click(*screen.offer_cells[1]);
    ASSERT_TRUE(s.f.game->player_info.passives[0]);
    EXPECT_EQ(s.f.game->player_info.passives[0]->data->id, "ESPRESSO");
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 0);
    EXPECT_FALSE(bar.has_offers());
    s.f.frames(2);
    EXPECT_TRUE(screen.nothing->is_visible()) << "no ticket left: the bar says so";
    s.f.input.tap(SDLK_ESCAPE);
    s.f.frames(30);
    EXPECT_FALSE(s.ui.is_popup_open());
    ASSERT_NE(s.snack_slot(0).get_passive(), nullptr) << "the board shows the snack taken";
    EXPECT_EQ(s.snack_slot(0).get_passive()->passive_item, s.f.game->player_info.passives[0]);

    s.play_next_round();
    EXPECT_THAT(s.f.trace_of({"ROUND-START"}), Contains("ROUND-START ESPRESSO"));
}

TEST(BarsScene, WhatTheBarsScreensShowOpensItsCardAboveThem) {
    InTheShop s({"WITCH", "FIREBALL"});
    InfoDisplay& card = s.ui.info_display();
    s.f.game->player_info.snack_tickets = 1;
    s.f.shop().tapas_bar.update_passives();
    s.ui.open_tapas_bar();
    s.f.frames(30);
    auto& tapas = static_cast<TapasBarPopup&>(s.ui.popup(PopupKind::TAPAS_BAR));
    s.f.input.frame_of(ScriptedInput::move_to(tapas.offer_cells[0]->get_global_rect().center()));
    s.f.frames(30);
    EXPECT_TRUE(card.is_info_visible()) << "a snack is read before it is taken";
    EXPECT_EQ(card.ball_item, s.f.shop().tapas_bar.get_offers()[0]);
    EXPECT_GT(card.get_layer(), tapas.canvas->get_layer());
    s.f.input.tap(SDLK_ESCAPE);
    s.f.frames(30);

    s.f.game->player_info.cocktail_tickets = 1;
    s.f.shop().cocktail_bar.update_cocktails(1);
    s.ui.open_cocktail_bar();
    s.f.frames(30);
    auto& cocktails = static_cast<CocktailBarPopup&>(s.ui.popup(PopupKind::COCKTAIL_BAR));
    s.f.input.frame_of(
        ScriptedInput::move_to(cocktails.build_icons[1]->get_global_rect().center()));
    s.f.frames(30);
    EXPECT_TRUE(card.is_info_visible());
    EXPECT_EQ(card.ball_item, cocktails.build_icons[1]->item());
    EXPECT_GT(card.get_layer(), cocktails.canvas->get_layer());
}

TEST(BarsScene, AScreensFirstFocusOpensItsCardForAPadPlayerOnly) {
    InTheShop s({"WITCH", "FIREBALL"});
    InfoDisplay& card = s.ui.info_display();
    s.f.game->player_info.snack_tickets = 2;
    s.f.shop().tapas_bar.update_passives();
    auto& tapas = static_cast<TapasBarPopup&>(s.ui.popup(PopupKind::TAPAS_BAR));
    // Pointing far from the offers: the screen's first focus is not something pointed at.
    s.f.input.frame_of(ScriptedInput::move_to({5, 5}));
    s.ui.open_tapas_bar();
    s.f.frames(30);
    EXPECT_TRUE(tapas.offer_cells[0]->has_focus());
    EXPECT_FALSE(card.is_info_visible());
    s.f.input.tap(SDLK_ESCAPE);
    s.f.frames(30);

    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    ASSERT_TRUE(s.f.services.input_manager->is_controller());
    s.ui.open_tapas_bar();
    s.f.frames(30);
    EXPECT_TRUE(card.is_info_visible());
    EXPECT_EQ(card.ball_item, s.f.shop().tapas_bar.get_offers()[0]);
}

TEST(BarsScene, ASnacksCardNamesTheThemeOfTheSetItNeeds) {
    InTheShop s({"LADYBUG"}, {"FRUIT-SALAD"});
    const ShopManager& shop = s.f.shop();
    ASSERT_TRUE(s.f.until([&] { return shop.get_introt() <= 0.0 && !shop.is_animating_ticket(); }));
    s.f.frames(30);
    ShopPassive* snack = s.snack_slot(0).get_passive();
    ASSERT_NE(snack, nullptr);
    s.f.input.frame_of(
        ScriptedInput::move_to(s.f.game->camera.world_to_screen(snack->get_global_position())));
    s.f.frames(30);
    InfoDisplay& card = s.ui.info_display();
    ASSERT_TRUE(card.is_info_visible());
    EXPECT_EQ(card.tags,
              std::vector<std::string>{engine::TranslationServer::get().translate("TAG_FOOD")})
        << "the set 6_FOOD reads as the food theme's tag";
}

TEST(BarsScene, ABarsDoorSlidesTheViewToTheBarBeforeItsScreenRises) {
    InTheShop s({"LADYBUG"});
    ShopManager& shop = s.f.shop();
    ASSERT_TRUE(s.f.until([&] { return shop.get_introt() <= 0.0 && !shop.is_animating_ticket(); }));
    s.click(*shop.tapas_door);
    s.f.frames(3);
    EXPECT_FALSE(s.ui.is_open(PopupKind::TAPAS_BAR)) << "not before the view has slid";
    ASSERT_TRUE(s.f.until([&] { return s.ui.is_open(PopupKind::TAPAS_BAR); }, 2.0));
    const float at_bar = shop.layout.counter_x - shop.layout.tapas_x();
    EXPECT_NEAR(shop.view->slide, at_bar, std::abs(at_bar) * 0.1f);
    s.f.frames(30);
    s.f.input.tap(SDLK_ESCAPE);
    ASSERT_TRUE(s.f.until([&] { return std::abs(shop.view->slide) < 1.0f; }, 3.0));
    EXPECT_EQ(shop.state, ShopManager::ShopState::Balls);
}

TEST(BarsScene, OwnedSnacksStandOnTheBoardAndHearTheShopsEvents) {
    InTheShop s({"LADYBUG"}, {"ESPRESSO", "TV-DINNER"});
    const auto& passives = s.f.game->player_info.passives;
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(s.snack_slot(i).get_passive(), nullptr);
        EXPECT_EQ(s.snack_slot(i).get_passive()->passive_item, passives[static_cast<size_t>(i)]);
    }
    EXPECT_TRUE(s.snack_slot(2).is_empty());
    // The dinner brings its two scrap balls as the shop opens.
    EXPECT_THAT(s.f.trace_of({"ENTER-SHOP"}), Contains("ENTER-SHOP TV-DINNER"));
    const auto& build = s.f.game->player_info.build;
    EXPECT_EQ(std::count_if(build.begin(), build.end(),
                            [](const BallItemPtr& b) { return b && b->has_id("SCRAP"); }),
              2);
    // Moved onto the other snack's slot, the two swap, and the player's slots follow.
    s.drag(s.snack_slot(0), s.snack_slot(1));
    EXPECT_EQ(passives[0]->data->id, "TV-DINNER");
    EXPECT_EQ(passives[1]->data->id, "ESPRESSO");
    EXPECT_EQ(s.snack_slot(0).get_passive()->passive_item, passives[0]);
}

TEST(BarsScene, ASnackDroppedOnTheSellZoneIsSoldAndActsOnItsSale) {
    InTheShop s({"CAULDRON"}, {"LOVE-CAKE"});
    s.f.game->player_info.passives[0]->level = 2;
    auto& report = s.f.tree.root().add_child<RunReport>(*s.f.game);
    s.f.game->player_info.hp = 1;
    const int64_t money = s.f.game->player_info.money;
    const int64_t cauldron = s.f.game->player_info.build[0]->get_score();
    s.f.trace.clear();
    s.drag(s.snack_slot(0), *s.f.shop().sell_zone);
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
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    ASSERT_TRUE(s.f.services.input_manager->is_controller());
    const BallItemPtr snack = s.f.game->player_info.passives[0];
    s.snack_slot(0).focus->grab_focus();
    s.f.frames(5);
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, true));
    s.snack_slot(3).focus->grab_focus();
    s.f.frames(10);
    s.f.input.frame_of(ScriptedInput::pad(SDL_CONTROLLER_BUTTON_A, false));
    s.f.frames(10);
    EXPECT_EQ(s.f.game->player_info.passives[3], snack);
    EXPECT_TRUE(s.snack_slot(0).is_empty());
}

TEST(BarsScene, ACubeAddedBetweenRoundsShowsItsPopupAndListensInTheRound) {
    InTheShop s({"LADYBUG", "DICE"});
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
    auto& popup = static_cast<CubeAddedPopup&>(s.ui.popup(PopupKind::CUBE_ADDED));
    EXPECT_EQ(popup.cube_data, cube->data);
    EXPECT_THAT(popup.cube_info->l_name->get_text(),
                testing::HasSubstr(cube->data->get_formatted_name()));
    s.click(*popup.ok_button);
    s.f.frames(30);
    EXPECT_FALSE(s.ui.is_popup_open());
    // The cube listens beside the table, before the balls.
    const auto& listeners = s.f.game->events.listeners_of(event::POCKET_ANOTHER);
    ASSERT_FALSE(listeners.empty());
    EXPECT_EQ(listeners.front()->get_item(), cube.get());
}

TEST(BarsScene, TheCubesPopupShowsEachCubeOnceAtLevelOneAndLetsItsCardOpen) {
    InTheShop s({"LADYBUG"});
    for (const char* id : {"DEMON", "THORNS", "WEIGHTS"})
        s.f.game->player_info.cubes.push_back(s.f.item(id));
    s.f.game->player_info.cubes[1]->level = 3;
    auto& popup = static_cast<CubesPopup&>(s.ui.popup(PopupKind::CUBES));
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
    EXPECT_EQ(s.f.services.global->hover.hovered_item_object.get(), &popup.cells[2]->cube());
    EXPECT_EQ(s.f.services.global->hover.hovered_item->data->id, "WEIGHTS");
}

TEST(BarsScene, TheBotMixesItsTwoWeakestBallsAndTakesASnackForItsTickets) {
    InTheShop s({"LADYBUG", "DICE", "FIREBALL", "DICE"});
    s.f.game->player_info.build[2]->add_extra_score(10);
    s.f.game->player_info.cocktail_tickets = 1;
    s.f.game->player_info.snack_tickets = 1;
    s.f.shop().cocktail_bar.update_cocktails(1);
    s.f.shop().tapas_bar.update_passives();
    const BallItemPtr first_offer = s.f.shop().tapas_bar.get_offers()[0];
    auto& report = s.f.tree.root().add_child<RunReport>(*s.f.game);
    s.f.frames(1);
    AutoBartender bot(*s.f.game);
    bot.use_bars();
    EXPECT_THAT(report.bought, testing::ElementsAre(first_offer->data->id, "LADYBUG/DICE"));

    EXPECT_EQ(s.f.game->player_info.passives[0], first_offer);
    EXPECT_EQ(s.f.game->player_info.snack_tickets, 0);
    EXPECT_EQ(s.f.game->player_info.cocktail_tickets, 0);
    std::vector<std::string> build;
    for (const BallItemPtr& ball : s.f.game->player_info.build)
        if (ball) build.push_back(ball->get_mixed_id());
    EXPECT_THAT(build, testing::UnorderedElementsAre("LADYBUG/DICE", "FIREBALL", "DICE"));
    EXPECT_TRUE(s.f.shop().cocktail_bar.is_empty());
}

}  // namespace
}  // namespace game::test

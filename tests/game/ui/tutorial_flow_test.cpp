// A new player's first run, walked by input events as the player walks it: every hint of the
// first rounds and shop visits comes up in order and is closed by a click; a later start of the
// game on the same profile shows none of them, and a profile whose tutorials were reset shows
// them again. The bars open from the third difficulty on; their first visits teach them too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/menus/round_over_menu.h"
#include "game/run/player_info.h"
#include "game/ui/tutorial_box.h"
#include "game/ui/tutorial_manager.h"
#include "tests/game/support/game_fixture.h"
#include "tests/game/support/menu_flow.h"

namespace game {
namespace {

using test::MenuFlow;
using ::testing::ElementsAre;

/// The game with hints on, and the ids of the hints it showed, in order.
struct HintedFlow {
    explicit HintedFlow(bool fresh_folder = true) : flow(fresh_folder) {
        flow.keep_folder = true;
        TutorialManager& tutorials = *flow.services.tutorial_manager;
        tutorials.enabled = true;
        tutorials.popup_opened.connect_static(
            [this](const std::string& id) { shown.push_back(id); });
        // The season of the day the test runs holds no hint of its own.
        flow.services.global->set_seasons(flow.services.global->is_halloween(), false);
    }
    ~HintedFlow() { flow.keep_folder = keep_folder; }

    TutorialManager& tutorials() { return *flow.services.tutorial_manager; }

    /// Closes the hint on screen as a player does: clicks until it goes, once its ring is full.
    void close_hint() {
        TutorialManager& t = tutorials();
        const std::string id = t.active_popup ? t.active_popup->hint.id : "";
        ASSERT_TRUE(flow.until([&] { return t.popup_shown; }, 3.0)) << id;
        // A click before the ring is full only nudges.
        flow.input.click({640.0f, 40.0f});
        if (t.active_popup->hint.duration > 0.1) {
            EXPECT_TRUE(t.popup_shown) << id << ": a click before the ring is full only nudges";
        }
        ASSERT_TRUE(flow.until(
            [&] {
                if (t.active_popup.get() && t.active_popup->hint.id != id) return true;
                if (!t.popup_shown) return t.is_free();
                flow.input.click({640.0f, 40.0f});
                return false;
            },
            5.0))
            << id;
    }
    /// Closes every hint that comes up within `seconds`.
    void close_hints_for(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (!tutorials().is_free()) close_hint();
            flow.input.frame();
        }
    }
    /// Plays the round's shots as the bot would, closing the hints met on the way.
    void play_round() {
        AutoPlayer bot(*flow.game());
        ASSERT_TRUE(flow.until(
            [&] {
                if (flow.ui.is_open(PopupKind::ROUND_OVER)) return true;
                if (!tutorials().is_free()) {
                    close_hint();
                    return false;
                }
                PlayerBall* cue = flow.game()->table_balls.player_ball.get();
                if (!cue || flow.ui.is_popup_open() || flow.game()->round.balls_moving ||
                    !flow.game()->can_shoot() || !flow.game()->has_shots())
                    return false;
                // Pressed beside the ball, as a player who knows the table does: a press on the
                // ball itself counts toward the aiming reminder.
                const Camera& camera = flow.game()->camera;
                const engine::Vec2 at =
                    cue->position() +
                    engine::Vec2{cue->position().x < 0.0f ? 100.0f : -100.0f, 0.0f};
                engine::Vec2 from = camera.world_to_screen(at);
                engine::Vec2 to = camera.world_to_screen(at - *bot.choose_shot(*cue));
                flow.input.frame_of(test::ScriptedInput::move_to(from),
                                    test::ScriptedInput::press(from));
                for (int i = 1; i <= 4; ++i)
                    flow.input.frame_of(test::ScriptedInput::move_to(from.lerp(to, i / 4.0f)));
                flow.input.frame_of(test::ScriptedInput::release(to));
                return false;
            },
            120.0));
    }

    /// Wins the round on the table, then goes on from its round-over screen into the shop and
    /// waits out the hints of its opening.
    void win_round_into_the_shop() {
        play_round();
        auto& round_over = flow.popup<RoundOverMenu>(PopupKind::ROUND_OVER);
        ASSERT_TRUE(round_over.info.won);
        flow.click(*round_over.continue_button);
        ShopManager& shop = ShopManager::of(*flow.game());
        ASSERT_TRUE(flow.until([&] { return shop.is_open(); }));
        close_hints_for(4.0);
        // The opening pause held the greeting while the hints showed; now it is over.
        EXPECT_TRUE(flow.until([&] { return shop.get_introt() <= 0.0; }, 2.0));
        EXPECT_FALSE(flow.tree.is_paused());
    }

    /// From the title through the set-up, two rounds and their shops, closing each hint as it
    /// comes. The first difficulty has no bars: a player meets them in a later run.
    void walk_first_run() {
        flow.click(*flow.menu()->play_button);
        ASSERT_TRUE(flow.ui.is_open(PopupKind::DECKS));
        close_hints_for(1.5);
        flow.click(*flow.popup<DecksMenu>(PopupKind::DECKS).play_button);
        ASSERT_TRUE(flow.until([&] { return flow.game() && flow.game()->round.balls_spawned; }));
        close_hints_for(1.5);
        win_round_into_the_shop();
        ShopManager& shop = ShopManager::of(*flow.game());
        flow.click(shop.get_play_button());
        ASSERT_TRUE(flow.until([&] { return flow.game()->round.balls_spawned; }));
        close_hints_for(1.5);
        win_round_into_the_shop();
    }

    MenuFlow flow;
    std::vector<std::string> shown;
    bool keep_folder = false;
};

TEST(TutorialFlow, ANewPlayersFirstRunShowsEachHintOnceInOrderAndNeverAgain) {
    {
        HintedFlow first;
        first.keep_folder = true;
        first.walk_first_run();
        EXPECT_THAT(first.shown,
                    ElementsAre("modifiers-1", "intro-1", "intro-2", "intro-3", "pocket-1",
                                "shop-intro-1", "shop-intro-2", "shop-intro-3", "shop-intro-4",
                                "shots-1", "last-shot", "shop-reserve-1"));
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("cuebound_menus_" + std::to_string(::getpid()) + "_" +
         testing::UnitTest::GetInstance()->current_test_info()->name());
    // Each start plays a new run: the one left in the shop is dropped.
    auto drop_saved_run = [&] { std::filesystem::remove(folder / "run_data.json"); };
    drop_saved_run();
    {
        // The game started again on the same profile: every group is done.
        HintedFlow second(/*fresh_folder=*/false);
        second.keep_folder = true;
        second.walk_first_run();
        EXPECT_THAT(second.shown, ElementsAre());
    }
    {
        // The same profile with its tutorials reset meets them all again.
        drop_saved_run();
        const std::filesystem::path save = folder / "save.json";
        nlohmann::json profile = nlohmann::json::parse(std::ifstream(save));
        profile.erase("tutorial_progress");
        std::ofstream(save) << profile.dump();
        HintedFlow third(/*fresh_folder=*/false);
        third.walk_first_run();
        EXPECT_EQ(third.shown.size(), 12u);
        EXPECT_EQ(third.shown.front(), "modifiers-1");
        EXPECT_EQ(third.shown.back(), "shop-reserve-1");
    }
}

TEST(TutorialFlow, TheFirstVisitOfEachBarShowsItsHintsAsTheDoorIsTaken) {
    test::GameFixture f;
    TutorialManager& tutorials = *f.services.tutorial_manager;
    tutorials.enabled = true;
    std::vector<std::string> shown;
    tutorials.popup_opened.connect_static([&](const std::string& id) { shown.push_back(id); });
    // A player who has played the first difficulty through: the table and the shop are known.
    for (const char* group : {"intro", "shots", "pocket", "pocket-mult", "last-shot", "shop",
                              "shop-reserve", "shop-play", "aim-reminder", "first-cube"})
        f.services.save_manager->save.tutorial_progress[group] = true;
    f.services.global->chosen_difficulty = f.services.ball_database->id_to_difficulty.at("diff_4");
    f.use_deck({"WITCH", "FIREBALL", "LADYBUG"});
    f.start_and_rack();
    auto click_hints_away = [&] {
        for (int i = 0; i < 60 * 8; ++i) {
            if (tutorials.popup_shown &&
                tutorials.popup_timer >= tutorials.active_popup->hint.duration)
                f.input.click({640.0f, 40.0f});
            else
                f.frames(1);
        }
    };
    ShopManager& shop = f.shop();
    auto into_the_shop = [&] {
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        click_hints_away();
        ASSERT_TRUE(
            f.until([&] { return shop.get_introt() <= 0.0 && !shop.is_animating_ticket(); }));
    };
    // The bars are stations of the shop the view slides to; the back request returns.
    auto visit = [&](const CustomButton& door, ShopManager::ShopState bar) {
        f.input.click(door.get_global_rect().center());
        for (int i = 0; i < 240 && !(shop.get_state() == bar && !shop.moving()); ++i) {
            if (!tutorials.is_free()) click_hints_away();
            f.frames(1);
        }
        ASSERT_EQ(shop.get_state(), bar);
        f.frames(30);
        click_hints_away();
        EXPECT_FALSE(tutorials.popup_shown);
        f.input.tap(SDLK_ESCAPE);
        ASSERT_TRUE(f.until([&] { return shop.get_state() == ShopManager::ShopState::Balls; }));
        click_hints_away();
    };
    into_the_shop();
    shop.press_play();
    ASSERT_TRUE(f.until([&] { return f.game->round.balls_spawned; }));
    into_the_shop();  // the second round won pays a snack ticket
    ASSERT_GT(f.game->player_info.snack_tickets, 0);
    visit(shop.get_tapas_door(), ShopManager::ShopState::Tapas);
    EXPECT_THAT(shown, ElementsAre("tickets-1", "passives-1", "passives-2"));
    EXPECT_FALSE(f.tree.is_paused());
}

}  // namespace
}  // namespace game

// A new player's first run, walked by input events as the player walks it: every hint of the
// first rounds and shop visits comes up in order and is closed by a click; a later start of the
// game on the same profile shows none of them, and a profile whose tutorials were reset shows
// them again. The bars open from the third difficulty on; their first visits teach them too. In
// the shop its characters say their hints themselves, lit over the dimmed shop, and go back to
// their places after; at the table the same hints show in the box with the speaker's portrait.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/i18n/translation_server.h"
#include "engine/io/content_folder.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/polygon_clip.h"
#include "engine/ui/rich_text_label.h"
#include "game/menus/round_over_menu.h"
#include "game/run/player_info.h"
#include "game/shop/cube_added_popup.h"
#include "game/shop/dialog_box.h"
#include "game/shop/npc.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_boy.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_slot.h"
#include "game/ui/tutorial_box.h"
#include "game/ui/tutorial_circle.h"
#include "game/ui/tutorial_hints.h"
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
        tutorials.popup_opened.connect_static([this, &tutorials](const std::string& id) {
            shown.push_back(id);
            if (!tutorials.active_text_box) spoken.push_back(id);
            const Camera* camera = flow.services.global->camera().get();
            if (camera && !camera->has_arrived()) while_gliding.push_back(id);
        });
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
    /// The hints a shop character said itself rather than the box.
    std::vector<std::string> spoken;
    /// The hints that came up while the view still glided between the table and the shop.
    std::vector<std::string> while_gliding;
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
        // The shopkeeper says hers at the counter; at the table they show in the box.
        EXPECT_THAT(first.spoken, ElementsAre("shop-intro-1", "shop-intro-4", "shop-reserve-1"));
        // Each waits for the view to settle where it speaks of.
        EXPECT_THAT(first.while_gliding, ElementsAre());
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

TEST(TutorialFlow, TheLockedDailyDoorsHintPointsAtTheDoorAndStandsClearOfIt) {
    HintedFlow s;
    CustomButton& door = *s.flow.menu()->daily_button;
    s.flow.click(door);
    TutorialManager& t = s.tutorials();
    ASSERT_TRUE(s.flow.until([&] { return t.popup_shown; }));
    EXPECT_EQ(t.active_popup->hint.id, "daily-unlock-1");
    s.flow.input.idle(30);
    const engine::Rect2 hole =
        static_cast<TutorialCircle*>(s.flow.tree.root().find_child("TutorialCircle"))->opening();
    EXPECT_TRUE(hole.has_point(door.get_global_rect().center()));
    const TutorialBox& box = *t.active_text_box.get();
    const engine::Rect2 panel{box.get_position() - box.panel_size() * 0.5f, box.panel_size()};
    EXPECT_FALSE(panel.intersects(hole));
    s.flow.input.click({640.0f, 40.0f});
    s.flow.input.frame();
    EXPECT_TRUE(t.is_free());
    EXPECT_FALSE(s.flow.tree.is_paused());
}

/// A run on a difficulty with both bars whose player knows the table and the counter, hints on.
struct BarsKnown {
    BarsKnown() {
        tutorials.enabled = true;
        tutorials.popup_opened.connect_static([this](const std::string& id) {
            shown.push_back(id);
            if (!tutorials.active_text_box) spoken.push_back(id);
        });
        for (const char* group : {"intro", "shots", "pocket", "pocket-mult", "last-shot", "shop",
                                  "shop-reserve", "shop-play", "aim-reminder", "first-cube"})
            f.services.save_manager->save.tutorial_progress[group] = true;
        f.services.global->chosen_difficulty =
            f.services.ball_database->id_to_difficulty.at("diff_4");
        f.use_deck({"WITCH", "FIREBALL", "LADYBUG"});
        f.start_and_rack();
    }

    /// Clicks each hint away once its ring is full, for `seconds`.
    void click_hints_away(double seconds = 8.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (tutorials.popup_shown &&
                tutorials.popup_timer >= tutorials.active_popup->hint.duration)
                f.input.click({640.0f, 40.0f});
            else
                f.frames(1);
        }
    }
    /// Wins the round, goes on from its round-over screen and waits out the shop's opening.
    void into_the_shop() {
        f.game->debug_round_end(true);
        f.answer(PopupKind::ROUND_OVER, "continue");
        click_hints_away();
        ASSERT_TRUE(
            f.until([&] { return shop().get_introt() <= 0.0 && !shop().is_animating_ticket(); }));
    }
    /// Presses play; a cube the round brings is seen and its popup closed.
    void play_on() {
        f.input.click(shop().get_play_button().get_global_rect().center());
        UIManager& ui = *f.services.ui_manager;
        ASSERT_TRUE(f.until([&] {
            if (ui.is_open(PopupKind::CUBE_ADDED) && f.tree.is_paused()) {
                f.frames(30);
                auto& popup = static_cast<CubeAddedPopup&>(ui.popup(PopupKind::CUBE_ADDED));
                f.input.click(popup.ok_button->get_global_rect().center());
            }
            return f.game->round.balls_spawned && !ui.is_popup_open();
        }));
    }
    /// The bars are stations of the shop the view slides to; the back request returns.
    void visit(const CustomButton& door, ShopManager::ShopState bar) {
        f.input.click(door.get_global_rect().center());
        for (int i = 0; i < 240 && !(shop().get_state() == bar && !shop().moving()); ++i) {
            if (!tutorials.is_free()) click_hints_away();
            f.frames(1);
        }
        ASSERT_EQ(shop().get_state(), bar);
        f.frames(30);
        click_hints_away();
        EXPECT_FALSE(tutorials.popup_shown);
        f.input.tap(SDLK_ESCAPE);
        ASSERT_TRUE(f.until([&] { return shop().get_state() == ShopManager::ShopState::Balls; }));
        click_hints_away();
    }
    ShopManager& shop() { return f.shop(); }

    test::GameFixture f;
    TutorialManager& tutorials = *f.services.tutorial_manager;
    std::vector<std::string> shown, spoken;
};

TEST(TutorialFlow, TheFirstVisitOfEachBarShowsItsHintsAsTheDoorIsTaken) {
    BarsKnown s;
    s.into_the_shop();
    s.play_on();
    s.into_the_shop();  // the second round won pays a snack ticket
    ASSERT_GT(s.f.game->player_info.snack_tickets, 0);
    s.visit(s.shop().get_tapas_door(), ShopManager::ShopState::Tapas);
    EXPECT_THAT(s.shown, ElementsAre("tickets-1", "passives-1", "passives-2"));
    for (int round = 3; round <= 4; ++round) {
        s.play_on();
        s.into_the_shop();  // the fourth pays the first cocktail ticket
    }
    ASSERT_GT(s.f.game->player_info.cocktail_tickets, 0);
    s.visit(s.shop().get_cocktail_door(), ShopManager::ShopState::Cocktail);
    EXPECT_THAT(s.shown, ElementsAre("tickets-1", "passives-1", "passives-2", "mix-1"));
    // The bartender says his at his bar; the shopkeeper stands out of the view at the tapas bar.
    EXPECT_THAT(s.spoken, ElementsAre("mix-1"));
    EXPECT_FALSE(s.f.tree.is_paused());
}

TEST(TutorialFlow, AFirstVisitsPurchaseThatLeavesTooLittleForAnotherPointsToPlay) {
    BarsKnown s;
    s.f.services.save_manager->save.tutorial_progress.erase("shop-play");
    s.f.services.save_manager->save.tutorial_progress["tickets"] = true;
    s.into_the_shop();
    ShopManager& shop = s.shop();
    const Camera& camera = s.f.game->camera;
    // The player buys what the coins reach, each offer dragged into a free slot of the rack.
    for (int bought = 0; bought < 6; ++bought) {
        ShopSlot* offer = nullptr;
        for (ShopSlot* slot : shop.get_shop_slots())
            if (slot->get_ball() && slot->get_price() <= s.f.game->player_info.money) offer = slot;
        auto free =
            std::find_if(shop.get_inventory_slots().begin(), shop.get_inventory_slots().end(),
                         [](const ShopSlot* slot) { return slot->is_empty(); });
        if (!offer || free == shop.get_inventory_slots().end()) break;
        s.f.input.drag(camera.world_to_screen(offer->get_global_position()),
                       camera.world_to_screen((*free)->get_global_position()));
        s.click_hints_away(2.0);
    }
    ASSERT_LT(s.f.game->player_info.money, 3) << "the coins ran out";
    EXPECT_THAT(s.shown, ElementsAre("shop-play"));
    EXPECT_THAT(s.spoken, ElementsAre("shop-play")) << "the shopkeeper says it at her counter";
    EXPECT_FALSE(s.f.tree.is_paused());
}

TEST(TutorialFlow, AShopCharacterSaysItsHintUnderTheSpotlightAndGoesBackToItsPlace) {
    BarsKnown s;
    s.f.services.save_manager->save.tutorial_progress.erase("shop");
    TutorialManager& t = s.tutorials;
    ASSERT_TRUE(t.speakers.count("girl") && t.speakers.count("boy"));
    auto& girl = dynamic_cast<Npc&>(*t.speakers.at("girl").get());
    engine::Node* home = girl.parent();
    const size_t index = girl.index_in_parent();

    s.f.game->debug_round_end(true);
    s.f.answer(PopupKind::ROUND_OVER, "continue");
    ASSERT_TRUE(s.f.until([&] { return t.popup_shown; }));
    auto& mask = dynamic_cast<engine::PolygonClip&>(*s.f.tree.root().find_child("SpeakerMask"));
    ASSERT_EQ(t.active_popup->hint.id, "shop-intro-1");
    EXPECT_FALSE(t.active_text_box) << "she says it herself, not the box";
    EXPECT_EQ(girl.parent(), &mask.get_content());
    EXPECT_TRUE(girl.dialog->is_visible_in_tree());
    EXPECT_EQ(girl.dialog->text, engine::tr("TUT_SHOP_INTRO_1"));
    EXPECT_TRUE(s.f.tree.is_paused());
    // The spotlight shows her face and her words over the dim, and not the board far from her.
    const engine::Transform2D on_screen = girl.get_global_transform();
    EXPECT_TRUE(mask.has_point(on_screen.xform({0.0f, -196.0f})));
    EXPECT_TRUE(mask.has_point(
        girl.dialog->get_global_transform().xform(girl.dialog->bubble_rect().center())));
    EXPECT_FALSE(mask.has_point({1260.0f, 700.0f}));

    // The counter's chain: the shopkeeper's lines in her speech, the board's in the box.
    std::vector<std::pair<std::string, bool>> chain;
    for (int i = 0; i < 60 * 20 && !t.is_free(); ++i) {
        if (t.popup_shown && (chain.empty() || chain.back().first != t.active_popup->hint.id))
            chain.emplace_back(t.active_popup->hint.id, girl.parent() == &mask.get_content());
        if (t.popup_shown && t.popup_timer >= t.active_popup->hint.duration)
            s.f.input.click({640.0f, 40.0f});
        else
            s.f.frames(1);
    }
    using Said = std::pair<std::string, bool>;
    EXPECT_THAT(chain, ElementsAre(Said{"shop-intro-1", true}, Said{"shop-intro-2", false},
                                   Said{"shop-intro-3", false}, Said{"shop-intro-4", true}));
    EXPECT_EQ(girl.parent(), home) << "back behind her counter";
    EXPECT_EQ(girl.index_in_parent(), index);
    EXPECT_EQ(girl.get_position(), s.shop().get_layout().shopkeeper);
    EXPECT_FALSE(girl.dialog->is_visible_in_tree()) << "the hint's line went with it";
    EXPECT_EQ(mask.get_content().child_count(), 0u);
    EXPECT_FALSE(s.f.tree.is_paused());
}

TEST(TutorialFlow, EveryHintAShopCharacterSaysFitsItsSpeechInEveryLanguage) {
    test::GameFixture f;
    ShopGirl& girl = f.tree.root().add_child<ShopGirl>();
    ShopBoy& boy = f.tree.root().add_child<ShopBoy>();
    engine::TranslationServer texts;
    ASSERT_TRUE(texts.load_folder(engine::ContentFolder::file("translations")));
    ASSERT_GT(texts.loaded_locales().size(), 1u);
    int said = 0;
    for (const TutorialHint& hint : TutorialHints::load("shop")) {
        Npc* speaker = hint.speaker == "girl"  ? static_cast<Npc*>(&girl)
                       : hint.speaker == "boy" ? static_cast<Npc*>(&boy)
                                               : nullptr;
        if (!speaker) continue;
        for (const std::string& locale : texts.loaded_locales()) {
            speaker->say_hint(texts.translate_in(locale, hint.text));
            const engine::RichTextLabel& line = speaker->dialog->label();
            const engine::Rect2 bubble = speaker->dialog->bubble_rect();
            EXPECT_LE(line.get_content_height(), line.get_size().y) << hint.id << " in " << locale;
            EXPECT_GE(line.get_rect().position.y, bubble.position.y) << hint.id << " in " << locale;
            ++said;
        }
    }
    EXPECT_GT(said, 0);
}

TEST(TutorialFlow, TheShopsCharactersGoWithTheirGameSceneEvenInTheMiddleOfAHint) {
    BarsKnown s;
    s.f.services.save_manager->save.tutorial_progress.erase("shop");
    TutorialManager& t = s.tutorials;
    s.f.game->debug_round_end(true);
    s.f.answer(PopupKind::ROUND_OVER, "continue");
    ASSERT_TRUE(s.f.until([&] { return t.popup_shown; }));
    auto& mask = dynamic_cast<engine::PolygonClip&>(*s.f.tree.root().find_child("SpeakerMask"));
    ASSERT_EQ(mask.get_content().child_count(), 1u) << "the shopkeeper speaks";
    // The scene goes at once, as a closed window or a test's end takes it.
    std::unique_ptr<engine::Node> gone = s.f.tree.root().remove_child(*s.f.game);
    gone.reset();
    EXPECT_EQ(t.speakers.count("girl") + t.speakers.count("boy"), 0u);
    EXPECT_EQ(mask.get_content().child_count(), 0u) << "she went with her shop";
    EXPECT_TRUE(t.is_free());
    EXPECT_FALSE(s.f.tree.is_paused());
    s.f.frames(5);
    // The next game scene's characters speak in their place.
    s.f.start();
    ASSERT_TRUE(t.speakers.at("girl"));
    EXPECT_EQ(t.speakers.at("girl")->tree(), &s.f.tree);
}

}  // namespace
}  // namespace game

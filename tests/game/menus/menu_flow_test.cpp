// The run's flow as a player walks it, by input events only: the title screen, the set-up,
// a round played with the mouse, the round-over screen, the shop, the end of the run and its
// summary, playing again, back to the title, and continuing a saved run. The game's scenes
// switch as the app switches them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/translation_server.h"
#include "engine/input/text_input_event.h"
#include "engine/io/files.h"
#include "engine/io/links.h"
#include "engine/ui/gui.h"
#include "game/app/auto_player.h"
#include "game/app/services.h"
#include "game/menus/continue_menu.h"
#include "game/menus/continue_run_info.h"
#include "game/menus/deck_panel.h"
#include "game/menus/deck_unlock_info.h"
#include "game/menus/decks_menu.h"
#include "game/menus/diff_unlock_info.h"
#include "game/menus/difficulty_panel.h"
#include "game/menus/game_over_card_menu.h"
#include "game/menus/main_menu.h"
#include "game/menus/menu_backdrop.h"
#include "game/menus/modifiers_popup.h"
#include "game/menus/round_over_menu.h"
#include "game/menus/seasonal_popup.h"
#include "game/menus/seed_menu.h"
#include "game/progression/achievement_popup.h"
#include "game/run/between_rounds.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/text_formatter.h"
#include "game/shop/dialog_box.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_view.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_checkbox.h"
#include "game/ui/hp_info.h"
#include "game/ui/info_popup.h"
#include "game/ui/result_fade.h"
#include "tests/game/support/menu_flow.h"
#include "tests/game/support/scripted_input.h"

#include <unistd.h>

namespace game {
namespace {

using engine::tr;

using engine::Vec2;
using test::MenuFlow;
using test::ScriptedInput;

TEST(MenuFlow, FromTheTitleThroughARunToItsEndAndBackToTheTitle) {
    MenuFlow f;
    ASSERT_NE(f.menu(), nullptr);
    EXPECT_EQ(f.menu()->play_button->get_text(), "UI_PLAY");
    f.start_run("7");  // the same run every time
    EXPECT_EQ(f.services.global->seed(), 7);

    // A round played out without a pocket is lost: a heart goes, the shop comes next.
    int hearts = f.game()->player_info.hp;
    f.lose_round();
    auto& round_over = f.popup<RoundOverMenu>(PopupKind::ROUND_OVER);
    ASSERT_TRUE(round_over.is_open);
    EXPECT_FALSE(round_over.info.won);
    EXPECT_NE(round_over.title_label->get_text().find(tr("UI_ROUND_LOST")), std::string::npos);
    EXPECT_EQ(f.game()->player_info.hp, hearts - 1);
    EXPECT_TRUE(round_over.lost_panel->is_visible());
    // Its hearts stand in the middle of the card from the first opening on, when the card had
    // not yet been laid out as they were placed.
    f.input.idle(40);
    EXPECT_NEAR(round_over.hearts->get_position().x, round_over.lost_panel->get_size().x * 0.5f,
                1.0f);
    EXPECT_EQ(round_over.money_caption->get_text(), tr("UI_ROUND_EARNINGS"))
        << "the money figure says what it counts";
    EXPECT_TRUE(round_over.result_effect->is_visible());
    EXPECT_FALSE(round_over.result_effect->won) << "the lose fade";
    f.click(*round_over.continue_button);
    EXPECT_FALSE(round_over.result_effect->is_visible());
    EXPECT_TRUE(f.game()->round.in_shop);
    f.leave_shop();
    ASSERT_TRUE(f.until([&] { return f.game()->round.balls_spawned; }));

    // A round played to pocket balls is won, and the next one is played at the next level.
    f.play_round_as_the_bot();
    ASSERT_TRUE(round_over.is_open);
    EXPECT_TRUE(round_over.info.won);
    EXPECT_NE(round_over.title_label->get_text().find(tr("UI_ROUND_WON")), std::string::npos);
    EXPECT_FALSE(round_over.lost_panel->is_visible());
    EXPECT_TRUE(round_over.result_effect->won) << "the win fade";
    f.click(*round_over.continue_button);
    EXPECT_EQ(f.game()->counters.level_number, 1);
    f.leave_shop();
    ASSERT_TRUE(f.until([&] { return f.game()->round.balls_spawned; }));

    // The last heart lost ends the run: its summary shows the run as it stood.
    f.game()->player_info.hp = 1;
    f.lose_round();
    auto& game_over = f.popup<GameOverCardMenu>(PopupKind::GAME_OVER);
    ASSERT_TRUE(game_over.is_open);
    EXPECT_FALSE(game_over.win);
    EXPECT_TRUE(game_over.result_effect->is_visible());
    EXPECT_FALSE(game_over.result_effect->won);
    EXPECT_TRUE(game_over.play_again_button->is_visible());
    EXPECT_FALSE(game_over.endless_button->is_visible());
    EXPECT_EQ(game_over.info->state.chosen_deck_id, "1_CLASSIC");
    EXPECT_EQ(game_over.info->state.hp, 0);

    // Play again: a new game scene with the same choices.
    std::string first_run = f.game()->counters.run_id;
    f.click(*game_over.play_again_button);
    ASSERT_TRUE(f.until([&] { return f.new_run_racked(first_run); }));
    EXPECT_EQ(f.services.global->chosen_deck->id, "1_CLASSIC");

    // And out to the title screen, which offers a new run again.
    f.game()->player_info.hp = 1;
    f.lose_round();
    f.click(*game_over.main_menu_button);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    EXPECT_EQ(f.game(), nullptr);
    EXPECT_FALSE(f.services.global->in_run());
    EXPECT_EQ(f.menu()->play_button->get_text(), "UI_PLAY");
}

TEST(MenuFlow, APadAloneStartsARunFromTheTitle) {
    MenuFlow f;
    f.services.input_manager->mode = InputMode::CONTROLLER;
    engine::Gui& gui = f.input.route.gui();
    EXPECT_EQ(gui.get_focus_owner(), f.menu()->play_button);
    // Down to the daily and back up, then into the set-up, out of it and in again.
    f.pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(gui.get_focus_owner(), f.menu()->daily_button);
    f.pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    f.pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(f.ui.is_open(PopupKind::DECKS));
    f.pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(f.ui.is_open(PopupKind::DECKS));
    f.pad(SDL_CONTROLLER_BUTTON_A);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    ASSERT_TRUE(decks.is_open);
    EXPECT_EQ(gui.get_focus_owner(), decks.play_button);
    f.pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(f.until([&] { return f.game() && f.game()->round.balls_spawned; }));
}

TEST(MenuFlow, TheHomePageButtonOpensThePageOrSaysItCouldNot) {
    MenuFlow f;
    auto& note = static_cast<ConfirmPopup&>(f.ui.popup(PopupKind::CONFIRM));
    // A desktop with no way to open pages: the player is told, and shown the address.
    engine::Links::set_opener((f.folder / "no-opener").string());
    f.click(*f.menu()->home_page_button);
    ASSERT_TRUE(note.is_open);
    EXPECT_EQ(note.text_title, "UI_LINK_FAILED");
    EXPECT_NE(note.description_label->get_text().find(InfoPopup::HOME_PAGE_URL), std::string::npos);
    f.click(*note.yes_button);
    EXPECT_FALSE(note.is_open);
    // One that opens it: no note.
    engine::Links::set_opener("true");
    f.click(*f.menu()->home_page_button);
    EXPECT_FALSE(note.is_open);
    engine::Links::set_opener("xdg-open");
}

TEST(MenuFlow, TheTitlesBallsRollRoundItsTitleAndButtonsNeverUnderThem) {
    MenuFlow f;
    MainMenu& menu = *f.menu();
    const MenuBackdrop& backdrop = *menu.backdrop;
    const Camera& camera = backdrop.camera();
    auto menu_parts = [&] {
        std::vector<engine::Rect2> parts;
        for (const CustomButton* part :
             {menu.play_button, menu.daily_button, menu.info_button, menu.gallery_button,
              menu.customization_button, menu.settings_button, menu.exit_button})
            parts.push_back(part->get_global_rect());
        return parts;
    };
    f.input.idle(60);  // the layout settles, the first balls are out
    size_t most = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        f.input.frame();
        most = std::max(most, backdrop.balls.size());
        for (const auto& ball : backdrop.balls) {
            if (!ball) continue;
            const Vec2 at = camera.world_to_screen(ball->position());
            // The physics engine lets a fast ball sink a little into what it bounces off.
            const float radius = Ball::RADIUS * camera.zoom.x - 3.0f;
            for (const engine::Rect2& part : menu_parts()) {
                const Vec2 nearest{std::clamp(at.x, part.position.x, part.end().x),
                                   std::clamp(at.y, part.position.y, part.end().y)};
                ASSERT_GE(nearest.distance_to(at), radius)
                    << "frame " << frame << ": a ball at " << at.x << ", " << at.y
                    << " under a button";
            }
        }
    }
    EXPECT_GE(most, 5u);
}

TEST(MenuFlow, TheRoundOverScreenLeftByCancelGoesOnToTheShop) {
    // Leaving it any way but its button used to close it over a settled table with no way on.
    MenuFlow f;
    f.start_run();
    f.lose_round();
    ASSERT_TRUE(f.ui.is_open(PopupKind::ROUND_OVER));
    f.input.idle(40);
    f.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(f.ui.is_open(PopupKind::ROUND_OVER));
    EXPECT_TRUE(f.game()->round.in_shop);
}

TEST(MenuFlow, TheEndOfARunCannotBeDismissedIntoADeadEnd) {
    MenuFlow f;
    f.start_run();
    f.game()->player_info.hp = 1;
    f.lose_round();
    ASSERT_TRUE(f.ui.is_open(PopupKind::GAME_OVER));
    f.input.idle(40);
    f.input.click({8, 8});  // beside the card
    f.input.tap(SDLK_BACKSPACE);
    EXPECT_TRUE(f.ui.is_open(PopupKind::GAME_OVER));
    EXPECT_FALSE(f.popup<GameOverCardMenu>(PopupKind::GAME_OVER).can_close());
}

TEST(MenuFlow, AWonRunOffersEndlessPlayFromTheThirdWinOn) {
    MenuFlow f;
    f.start_run();
    auto& game_over = f.popup<GameOverCardMenu>(PopupKind::GAME_OVER);
    // The second won run: no endless play, and the main menu leaves at once.
    f.services.achievement_manager->track_stat("WIN-GAME");
    f.game()->win_game();  // the last round won, as the console wins it
    ASSERT_TRUE(game_over.is_open);
    EXPECT_FALSE(game_over.endless_button->is_visible());
    EXPECT_FALSE(game_over.play_again_button->is_visible());
    f.click(*game_over.main_menu_button);
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));

    // The third: endless play, and the main menu asks first.
    f.start_run();
    f.game()->win_game();
    ASSERT_TRUE(game_over.endless_button->is_visible());
    f.click(*game_over.main_menu_button);
    auto& question = static_cast<ConfirmPopup&>(f.ui.popup(PopupKind::CONFIRM));
    ASSERT_TRUE(question.is_open);
    f.click(*question.no_button);
    EXPECT_TRUE(game_over.is_open);
    f.click(*game_over.endless_button);
    EXPECT_FALSE(game_over.is_open);
    EXPECT_TRUE(f.game()->round.in_shop);
    EXPECT_FALSE(f.game()->round.game_ended);  // the run goes on
}

TEST(MenuFlow, AWonRunsUnlockCardsWaitForTheTitleAndShowOneAfterAnother) {
    MenuFlow f;
    // A fresh profile: the set-up offers the classic deck on the first difficulty only, and a
    // locked deck says what unlocks it.
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    AchievementManager& achievements = *f.services.achievement_manager;
    for (DeckPanel* card : decks.deck_cards) {
        if (card->deck->id == "1_CLASSIC") continue;
        EXPECT_TRUE(card->locked) << card->deck->id;
        EXPECT_EQ(card->description_label->get_text(),
                  TextFormatter::format(achievements.get_unlock_requirement(*card->deck)));
    }
    EXPECT_TRUE(decks.is_difficulty_unlocked(0));
    EXPECT_FALSE(decks.is_difficulty_unlocked(1));
    decks.close_menu();
    f.input.idle(40);

    f.start_run();
    f.game()->win_game();
    f.input.idle(60);
    EXPECT_FALSE(f.ui.is_open(PopupKind::ACHIEVEMENT));  // never over the game
    EXPECT_EQ(achievements.pending_unlock_popups(),
              (std::vector<std::string>{"2_NATURE", "diff_2"}));
    auto& game_over = f.popup<GameOverCardMenu>(PopupKind::GAME_OVER);
    f.click(*game_over.main_menu_button);
    auto& card = f.popup<AchievementPopup>(PopupKind::ACHIEVEMENT);
    ASSERT_TRUE(f.until([&] { return card.is_open; }));
    EXPECT_TRUE(card.deck_unlock_info->is_visible());
    EXPECT_FALSE(card.diff_unlock_info->is_visible());
    EXPECT_EQ(card.deck_unlock_info->deck_panel->deck->id, "2_NATURE");
    EXPECT_TRUE(f.ui.press(PopupKind::ACHIEVEMENT, "close"));
    ASSERT_TRUE(f.until([&] { return card.is_open && card.diff_unlock_info->is_visible(); }));
    EXPECT_EQ(card.diff_unlock_info->difficulty_panel->difficulty->id, "diff_2");
    EXPECT_TRUE(achievements.pending_unlock_popups().empty());

    // The new deck raises its alert until the set-up has shown it, and the mark is saved.
    EXPECT_TRUE(f.ui.press(PopupKind::ACHIEVEMENT, "close"));
    f.click(*f.menu()->play_button);
    ASSERT_TRUE(decks.is_open);
    EXPECT_TRUE(decks.deck_right->is_alert);
    f.click(*decks.deck_right);
    EXPECT_FALSE(decks.deck_cards[1]->show_alert);  // shown now
    decks.close_menu();
    EXPECT_TRUE(f.services.save_manager->save.seen_unlocks.contains("2_NATURE"));
}

TEST(MenuFlow, DecembersTitleGreetsOnceAndDressesTheBarForChristmas) {
    MenuFlow f;
    AchievementManager& achievements = *f.services.achievement_manager;
    CustomizationManager& looks = *f.services.customization_manager;
    // The player comes back to the title in December.
    f.services.global->set_seasons(false, true);
    f.services.global->scenes.go_to_main_menu();
    auto& greeting = f.popup<SeasonalPopup>(PopupKind::CHRISTMAS);
    ASSERT_TRUE(f.until([&] {
        f.ui.press(PopupKind::ACHIEVEMENT, "close");
        return greeting.is_open;
    }));
    EXPECT_FALSE(f.ui.is_open(PopupKind::HALLOWEEN));
    EXPECT_TRUE(achievements.is_achievement_unlocked("play_christmas"));
    EXPECT_EQ(looks.get_cosmetic(Cosmetic::COSMETIC_TYPE::BAR)->id, "bar_christmas");
    EXPECT_FALSE(achievements.has_flag(SeasonalPopup::CHRISTMAS_SEEN));
    f.click(*greeting.ok_button);
    ASSERT_TRUE(f.until([&] { return !greeting.is_open; }));
    EXPECT_TRUE(achievements.has_flag(SeasonalPopup::CHRISTMAS_SEEN));

    // Seen once: the next visit to the title neither greets nor takes back a bar changed since.
    looks.set_cosmetic(*f.services.ball_database->id_to_cosmetic.at("bar_default"));
    f.services.global->scenes.go_to_main_menu();
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    f.input.idle(120);
    EXPECT_FALSE(greeting.is_open);
    EXPECT_EQ(looks.get_cosmetic(Cosmetic::COSMETIC_TYPE::BAR)->id, "bar_default");
}

TEST(MenuFlow, PlayingAgainAfterASeededRunPlaysAnUnseededOne) {
    // The seed typed in the set-up was kept for every run played again after it.
    MenuFlow f;
    f.click(*f.menu()->play_button);
    auto& decks = f.popup<DecksMenu>(PopupKind::DECKS);
    f.click(*decks.seed_menu->toggle);
    EXPECT_EQ(decks.play_button->get_text(), "UI_PLAY_SEEDED");
    EXPECT_TRUE(decks.play_button->disabled());  // no seed typed yet
    auto typed = std::make_unique<engine::TextInputEvent>();
    typed->text = "1234";
    f.input.frame_of(std::move(typed));
    EXPECT_FALSE(decks.play_button->disabled());
    f.click(*decks.play_button);
    ASSERT_TRUE(f.until([&] { return f.game() && f.game()->round.balls_spawned; }));
    EXPECT_TRUE(f.services.global->seeded_run());
    EXPECT_EQ(f.services.global->seed(), 1234);

    f.game()->player_info.hp = 1;
    f.lose_round();
    std::string first_run = f.game()->counters.run_id;
    f.click(*f.popup<GameOverCardMenu>(PopupKind::GAME_OVER).play_again_button);
    ASSERT_TRUE(f.until([&] { return f.new_run_racked(first_run); }));
    EXPECT_FALSE(f.services.global->seeded_run());
    EXPECT_NE(f.services.global->seed(), 1234);

    // The set-up shows the seed off again for the next run.
    f.game()->go_main_menu();
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    f.click(*f.menu()->play_button);
    EXPECT_FALSE(decks.seed_menu->is_on());
    EXPECT_EQ(decks.play_button->get_text(), "UI_PLAY");
}

TEST(MenuFlow, ASavedRunIsContinuedOrAbandonedFromTheTitle) {
    MenuFlow f;
    f.start_run();
    f.lose_round();
    f.click(*f.popup<RoundOverMenu>(PopupKind::ROUND_OVER).continue_button);
    // The run is saved as the shop opens; the player leaves it there.
    ASSERT_TRUE(f.until([&] { return f.game()->round.balls_spawned; }));
    int rounds_played = f.game()->counters.rounds_played;
    f.services.save_manager->save_run_state(ShopManager::of(*f.game()).get_run_state());
    f.game()->go_main_menu();
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    EXPECT_EQ(f.menu()->play_button->get_text(), "UI_CONTINUE");

    // Play opens the summary; abandoning asks first, and a "no" keeps the run.
    f.click(*f.menu()->play_button);
    auto& resume = f.popup<ContinueMenu>(PopupKind::CONTINUE);
    ASSERT_TRUE(resume.is_open);
    EXPECT_EQ(resume.info->state.rounds_played, rounds_played);
    f.click(*resume.abandon_button);
    auto& question = static_cast<ConfirmPopup&>(f.ui.popup(PopupKind::CONFIRM));
    ASSERT_TRUE(question.is_open);
    f.click(*question.no_button);
    EXPECT_TRUE(resume.is_open);
    EXPECT_NE(f.services.save_manager->run_state, nullptr);

    // Play goes on with the saved run.
    f.click(*resume.play_button);
    ASSERT_TRUE(
        f.until([&] { return f.game() != nullptr && !f.services.global->scenes.transitioning; }));
    EXPECT_EQ(f.game()->counters.rounds_played, rounds_played);
    // The shopkeeper greets the player back where the visit was left.
    ASSERT_TRUE(f.until([&] { return ShopManager::of(*f.game()).get_introt() <= 0.0; }));
    EXPECT_THAT(
        ShopManager::of(*f.game()).get_view().girl->dialog->text,
        testing::AnyOf(engine::tr("DIAL_WELCOME_BACK_1"), engine::tr("DIAL_WELCOME_BACK_2")));
}

TEST(MenuFlow, AbandoningTheSavedRunDeletesItAndOpensTheSetUp) {
    MenuFlow f;
    f.start_run();
    f.services.save_manager->save_run_state(ShopManager::of(*f.game()).get_run_state());
    f.game()->go_main_menu();
    ASSERT_TRUE(f.until([&] { return f.at_title(); }));
    f.click(*f.menu()->play_button);
    f.click(*f.popup<ContinueMenu>(PopupKind::CONTINUE).abandon_button);
    f.click(*static_cast<ConfirmPopup&>(f.ui.popup(PopupKind::CONFIRM)).yes_button);
    EXPECT_EQ(f.services.save_manager->run_state, nullptr);
    EXPECT_FALSE(engine::Files::exists(f.folder / SaveManager::RUN_FILE));
    EXPECT_TRUE(f.ui.is_open(PopupKind::DECKS));
    EXPECT_EQ(f.menu()->play_button->get_text(), "UI_PLAY");
}

TEST(MenuFlow, TheCueChosenIsEquippedAtOnceAndReachesTheDiskWhenThePlayerQuits) {
    MenuFlow f;
    f.click(*f.menu()->play_button);
    f.click(*f.popup<DecksMenu>(PopupKind::DECKS).cue_button);
    auto& cues = f.popup<ModifiersPopup>(PopupKind::MODIFIERS);
    ASSERT_TRUE(cues.is_open);
    ASSERT_GE(cues.cues.size(), 2u);
    EXPECT_TRUE(cues.left_arrow->disabled());
    f.click(*cues.right_arrow);
    const std::string chosen = cues.cues[1]->id;
    EXPECT_EQ(f.services.save_manager->save.equipped_cue_id, chosen);

    // Quitting from the title: the profile on disk has the cue.
    f.ui.instant_close_all();
    bool quit = false;
    f.menu()->exit_requested.connect(f.menu(), [&] { quit = true; });
    f.click(*f.menu()->exit_button);
    EXPECT_TRUE(quit);
    std::optional<std::string> profile =
        engine::Files::read_text(f.folder / SaveManager::PROFILE_FILE);
    ASSERT_TRUE(profile.has_value());
    EXPECT_NE(profile->find("\"" + chosen + "\""), std::string::npos);

    // The next run plays with it.
    f.click(*f.menu()->play_button);
    f.click(*f.popup<DecksMenu>(PopupKind::DECKS).play_button);
    ASSERT_TRUE(f.until([&] { return f.game() != nullptr; }));
    EXPECT_EQ(f.services.global->chosen_cue->id, chosen);
}

}  // namespace
}  // namespace game

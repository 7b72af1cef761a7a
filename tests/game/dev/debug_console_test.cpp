// The older console as it is typed into: the "/" prompt that stays, replies newest first, the
// history on the arrow keys, and each command's reply and refusal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/translation_server.h"
#include "engine/input/text_input_event.h"
#include "engine/io/content_folder.h"
#include "game/dev/debug_console.h"
#include "game/run/player_info.h"
#include "game/shop/cocktail_bar.h"
#include "game/ui/popup_kinds.h"
#include "tests/game/support/game_fixture.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each test builds its own, so every test starts from a fresh game with a one-ball deck and a
// console nothing has been typed into. The constructor's order matters: the game has to be started
// before the console can be handed a reference to it.
struct OldConsole : test::GameFixture {
    explicit OldConsole(const char* difficulty = "diff_1") {
        services.global->chosen_difficulty =
            services.ball_database->id_to_difficulty.at(difficulty);
        use_deck({"1-BALL"});
        start_and_rack();
        console = &tree.root().add_child<DebugConsole>();
        console->commands.set_game(*game);
        frames(1);
    }
    /// Types the text (after the prompt the field keeps) and presses Enter; the newest reply.
    std::string submit(const std::string& text) {
        // The text goes in one event per byte, all in a single frame, and Enter follows as its own
        // tap, so the field is already filled when it is submitted. A character of several bytes
        // would be split over several events, so keep test lines to plain ASCII.
        std::vector<test::ScriptedInput::EventPtr> events;
        for (char c : text) {
            auto typed = std::make_unique<engine::TextInputEvent>();
            typed->text = std::string(1, c);
            events.push_back(std::move(typed));
        }
        input.frame(std::move(events));
        input.tap(SDLK_RETURN);
        // New replies are put in front, so the text up to the first newline is the latest one. Of
        // a reply with several lines only the first comes back, which is why the list commands are
        // checked on the whole history.
        const std::string& replies = console->history_text();
        return replies.substr(0, replies.find('\n'));
    }
    DebugConsole* console = nullptr;
};

const std::string ERROR_PREFIX = "[color=red]Error: [/color]";

TEST(DebugConsole, ThePromptStaysAndRepliesComeNewestFirst) {
    OldConsole t;
    EXPECT_FALSE(t.console->is_open);
    t.input.tap(SDLK_F1);
    ASSERT_TRUE(t.console->is_open);
    EXPECT_EQ(t.console->field_text(), "/");
    t.input.tap(SDLK_BACKSPACE);
    EXPECT_EQ(t.console->field_text(), "/");  // deleting the prompt leaves it
    // Submitting nothing still submits the prompt itself, so it is answered with an error and also
    // takes a place in the command history.
    EXPECT_EQ(t.submit(""), ERROR_PREFIX + "No command");
    EXPECT_EQ(t.submit("money 7"), "Money set to 7");
    EXPECT_EQ(t.console->history_text(), "Money set to 7\n" + ERROR_PREFIX + "No command\n");
    // Commands are kept oldest first with their prompt, the opposite order to the replies.
    EXPECT_EQ(t.console->command_history, (std::vector<std::string>{"/", "/money 7"}));
    EXPECT_EQ(t.console->field_text(), "/");

    // With the two entries "/" and "/money 7", Up shows the second, then the first, then wraps
    // round to the second.
    t.input.tap(SDLK_UP);
    EXPECT_EQ(t.console->field_text(), "/money 7");
    t.input.tap(SDLK_UP);
    EXPECT_EQ(t.console->field_text(), "/");
    t.input.tap(SDLK_UP);  // below the first it wraps to the last
    EXPECT_EQ(t.console->field_text(), "/money 7");
    t.input.tap(SDLK_F1);
    EXPECT_FALSE(t.console->is_open);
}

TEST(DebugConsole, RepliesShowTheirMarkupAndWrapInAPortraitWindow) {
    OldConsole t;
    t.input.route.gui().set_viewport_size({720, 1280});
    t.input.tap(SDLK_F1);
    t.submit("fly");
    // This second command pushes the error off the first line, so the newline expected before
    // "Error:" below can be found.
    t.submit("help");
    const engine::RichTextLabel& replies = t.console->history_label();
    EXPECT_THAT(replies.get_parsed_text(), HasSubstr("\nError: Unknown command: fly"))
        << "the error's colour is markup, not text";
    const engine::Rect2 shown = replies.get_global_rect();
    // The panel has to use most of the 720 pixel width without passing its right edge.
    EXPECT_GT(shown.size.x, 600.0f);
    EXPECT_LE(shown.end().x, 720.0f);
    // Every reply, the long help line too, stays whole inside the panel.
    EXPECT_LE(replies.get_content_width(), shown.size.x);
    EXPECT_LE(replies.get_content_height(), shown.size.y);
}

TEST(DebugConsole, EachCommandRepliesAndActs) {
    OldConsole t;
    t.input.tap(SDLK_F1);
    // The rows run in order in one game and their effects add up, so the checks after the loop
    // depend on all of them. Moving or adding a row can change the final score, the balls or the
    // build.
    struct Case {
        const char* line;
        const char* reply;
    };
    for (auto [line, reply] : std::vector<Case>{
             {"score 9", "Score set to 9"},
             {"score nine", "[color=red]Error: [/color]"},
             {"money 1 2", "[color=red]Error: [/color]"},
             {"spawn goat", "Ball [GOAT] spawned"},
             {"spawn nope", "[color=red]Error: [/color]Unknown ball id [NOPE]!"},
             {"spawnscore rat 40", "Ball [RAT] spawned"},
             {"obtainball apple", "Ball [APPLE] added to build"},
             {"mix apple nope", "[color=red]Error: [/color]Unknown ball id [NOPE]!"},
             {"mix apple goat", "Mixed ball [APPLE + GOAT] spawned"},
             {"obtainmix nope rat", "[color=red]Error: [/color]Unknown ball id [NOPE]!"},
             {"obtainmix apple rat", "Mixed ball [APPLE + RAT] added to build"},
             {"tpball", ":)"},
             {"unlockachievement nope",
              "[color=red]Error: [/color]Achievement nope does not "
              "exist!"},
             {"help me",
              "Available commands: score, money, spawnball, obtainball, tpball, mix, "
              "obtainmix, help"},
             {"fly", "[color=red]Error: [/color]Unknown command: fly"}}) {
        EXPECT_EQ(t.submit(line), reply) << line;
    }
    // Still the 9 from the first row: the refused "score nine" after it changed nothing.
    EXPECT_EQ(t.game->round.score_this_round, 9);
    Ball* rat = t.ball_with("RAT");
    ASSERT_NE(rat, nullptr);
    EXPECT_EQ(rat->ball_item()->get_score(), 40);
    int mixes = 0;
    // An entry of the build can be null, so it is tested before its mix is read. Only "obtainmix
    // apple rat" counts: "mix apple goat" spawns its ball without adding it to the build, and the
    // row with the unknown id is refused.
    for (const BallItemPtr& item : t.game->player_info.build) mixes += item && item->mixed_data;
    EXPECT_EQ(mixes, 1);
    // Replies that hold a list put it on the lines below their first.
    t.submit("dumpballs");
    EXPECT_THAT(t.console->history_text(), StartsWith("Ball ids:\n"));
    t.submit("listachievements");
    EXPECT_THAT(t.console->history_text(), StartsWith("Achievements:\n"));
    // Kept for last because it ends the round the other commands act on.
    EXPECT_EQ(t.submit("endwin"), ":)");
    EXPECT_TRUE(t.game->round.round_ended);
}

TEST(DebugConsole, SpawnscoreGivesTheDefinitionItsScoreForLaterBallsToo) {
    OldConsole t;
    t.input.tap(SDLK_F1);
    // Read before any command, so the refusal below is compared with the loaded value and not with
    // a number fixed in the test.
    const int64_t loaded = t.services.ball_database->get_ball_by_id("GOAT")->base_score;
    EXPECT_EQ(t.submit("spawnscore goat -3"),
              "[color=red]Error: [/color]A base score is from 0 to 1000000000000");
    EXPECT_EQ(t.ball_with("GOAT"), nullptr);  // refused: nothing spawned, nothing changed
    EXPECT_EQ(t.services.ball_database->get_ball_by_id("GOAT")->base_score, loaded);

    EXPECT_EQ(t.submit("spawnscore goat 25"), "Ball [GOAT] spawned");
    // The score is written to the shared definition in the database, not just to the spawned ball,
    // so the ball obtained next carries 25 as well.
    EXPECT_EQ(t.services.ball_database->get_ball_by_id("GOAT")->base_score, 25);
    t.submit("obtainball goat");
    int goats = 0;
    for (const BallItemPtr& item : t.game->player_info.build) {
        if (!item || !item->has_id("GOAT")) continue;
        EXPECT_EQ(item->get_score(), 25);
        ++goats;
    }
    // One and not two: the ball from spawnscore never enters the build, only the one from
    // obtainball does.
    EXPECT_EQ(goats, 1);
    // Text that is no number sets the score to nothing.
    EXPECT_EQ(t.submit("spawnscore goat lots"), "Ball [GOAT] spawned");
    // "lots" is read as 0, which lies inside the allowed range, so unlike -3 it is accepted and
    // the ball spawns.
    EXPECT_EQ(t.services.ball_database->get_ball_by_id("GOAT")->base_score, 0);
    EXPECT_EQ(t.submit("spawnscore nope 5"), "[color=red]Error: [/color]Unknown ball id [NOPE]!");
}

TEST(DebugConsole, CocktailTakesTheShopToItsBarAsOfTheTenthRound) {
    auto& server = engine::TranslationServer::get();
    // The bartender's line is compared as English text further down, so the translations and the
    // locale are set before the game is built.
    server.load_folder(engine::ContentFolder::file("translations"));
    server.set_locale("en");
    OldConsole t("diff_2");
    // Ending the round as a win and answering the popup is the way into the shop, which must be
    // open before its bar can be examined.
    t.game->debug_round_end(true);
    t.answer(PopupKind::ROUND_OVER, "continue");
    ASSERT_TRUE(t.game->round.in_shop);
    CocktailBar& bar = t.shop().cocktail_bar;
    ASSERT_FALSE(bar.is_disabled());
    t.input.tap(SDLK_F1);
    EXPECT_EQ(t.submit("cocktail"), ":)");
    EXPECT_EQ(t.shop().get_state(), ShopManager::ShopState::Cocktail);
    EXPECT_EQ(bar.get_charges_left(), 10);
    // With no ticket held the bartender counts from round 10: the next ticket comes at 13.
    EXPECT_EQ(bar.get_state(), BarState::NO_MIX);
    EXPECT_EQ(bar.get_line(), "Come back in 3 rounds for your next cocktail!");

    // The ticket is set directly on the player, so the command is given again to make the bar work
    // out its state anew.
    t.game->player_info.cocktail_tickets = 1;
    t.submit("cocktail");
    EXPECT_EQ(bar.get_state(), BarState::CAN_MIX);  // the bar judged its state afresh
}

}  // namespace
}  // namespace game

// The console as a developer meets it: opened by its key over a game, each command typed key by
// key and run with Enter, its lines and what it changed; completion by Tab, the lines run before
// by Up and Down, and nothing typed reaching the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/input/key_event.h"
#include "engine/input/text_input_event.h"
#include "game/dev/console_window.h"
#include "game/dev/new_debug_commands.h"
#include "game/dev/store_screenshots.h"
#include "game/services/mock_cloud_backend.h"
#include "game/shop/cocktail_bar.h"
#include "game/table/global_physics.h"
#include "game/table/table_layout.h"
#include "game/ui/floating_ui.h"
#include "game/ui/ui_manager.h"
#include "tests/game/support/game_fixture.h"

namespace game {
namespace {

using engine::ConsoleLevel;
using engine::ConsoleLine;
using test::ScriptedInput;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

/// A user folder of the test's own, gone once the game and its writes are.
struct TestFolder {
    // The process id and the test's name are both in the path, so tests running side by side in
    // separate processes do not share a folder.
    TestFolder()
        : folder_(std::filesystem::temp_directory_path() /
                  ("cuebound_console_" + std::to_string(::getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Process ids come round again, so a folder left by an earlier run may already be there.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~TestFolder() {
        // The overload with an error code does not throw on a file system error; an exception
        // leaving this destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path folder_;
};

// The order of the bases matters. TestFolder is built first, because GameFixture is handed
// folder_, and it is destroyed last, after the game has finished with its files.
struct TypedConsole : TestFolder, test::GameFixture {
    /// `deck` empty: a deck of the test's own, which no saved run can name.
    explicit TypedConsole(const std::string& deck = "") : GameFixture(folder_) {
        console.set_enabled(true);
        if (deck.empty())
            use_deck({"1-BALL", "2-BALL"});
        else
            services.global->chosen_deck = services.ball_database->get_deck_by_id(deck);
        // The deck has to be chosen before this, since the run starts and the balls are racked
        // here.
        start_and_rack();
    }

    ConsoleWindow& window() { return *services.debug_commands->window(); }

    void open() {
        // F1 toggles the console, so tapping it while the console is open would close it.
        if (!console.is_open()) input.tap(SDLK_F1);
    }
    /// Types the text into the open console, one key's text at a time, in one frame.
    void keys(const std::string& text) {
        // The text is split by bytes, so it has to be plain ASCII: a longer UTF-8 character would
        // arrive in pieces.
        std::vector<ScriptedInput::EventPtr> events;
        for (char c : text) {
            auto typed = std::make_unique<engine::TextInputEvent>();
            typed->text = std::string(1, c);
            events.push_back(std::move(typed));
        }
        input.frame(std::move(events));
    }
    /// The line typed and run with Enter; the lines it wrote, the echo of the typed line left
    /// out.
    std::vector<ConsoleLine> type(const std::string& line) {
        open();
        // Clearing comes after opening and before typing, so what is left at the end belongs to
        // this one command.
        console.clear_lines();
        keys(line);
        input.tap(SDLK_RETURN);
        // A copy, because the console's own list changes with the next command while callers still
        // hold this one.
        std::vector<ConsoleLine> written(console.lines().begin(), console.lines().end());
        // The echo is the PLAIN line at the front. Just that one is taken off, so any later PLAIN
        // line from the command is kept.
        if (!written.empty() && written.front().level == ConsoleLevel::PLAIN)
            written.erase(written.begin());
        return written;
    }

    // Bound once the bases are built and before the constructor's body runs, which already uses
    // it.
    engine::DeveloperConsole& console = services.debug_commands->console;
};

TEST(ConsoleWindow, ItsKeyOpensAndClosesItOnlyWhileTheConsoleIsEnabled) {
    TypedConsole t;
    t.console.set_enabled(false);
    t.input.tap(SDLK_F1);
    EXPECT_FALSE(t.console.is_open());
    EXPECT_FALSE(t.window().is_shown());

    t.console.set_enabled(true);
    // The key left of 1 types its character too: the console opens and that text is dropped.
    auto grave = ScriptedInput::key(SDLK_BACKQUOTE, true);
    auto grave_text = std::make_unique<engine::TextInputEvent>();
    grave_text->text = "`";
    // Key and text arrive in the same frame, as from a real keyboard. Were the text not dropped,
    // the window would open with a stray "`" in it.
    t.input.frame_of(std::move(grave), std::move(grave_text));
    t.input.frame_of(ScriptedInput::key(SDLK_BACKQUOTE, false));
    EXPECT_TRUE(t.console.is_open());
    EXPECT_TRUE(t.window().is_shown());
    EXPECT_EQ(t.window().typed(), "");

    t.input.tap(SDLK_ESCAPE);
    EXPECT_FALSE(t.console.is_open());
    EXPECT_FALSE(t.services.ui_manager->is_popup_open());  // Escape was the console's
    // The first tap opens the console and the second closes it, so the same key works both ways.
    t.input.tap(SDLK_F1);
    t.input.tap(SDLK_F1);
    EXPECT_FALSE(t.window().is_shown());
}

TEST(ConsoleWindow, WhatIsTypedStaysInTheConsole) {
    TypedConsole t;
    t.open();
    // Tab ends the round once the end-round button shows; inside the console it completes.
    t.game->round.score_this_round = t.game->scoring.get_required_score();
    // Gives the end-round button time to show. Without it Tab could not end the round anyway and
    // the check below would prove nothing.
    t.frames(2);
    t.keys("sco");
    t.input.tap(SDLK_TAB);
    EXPECT_EQ(t.window().typed(), "score ");
    EXPECT_FALSE(t.game->round.round_ended);
    // Completion added a space after the word, so the first Backspace removes that space and the
    // second the "e", leaving "scor".
    t.input.tap(SDLK_BACKSPACE);
    t.input.tap(SDLK_BACKSPACE);
    EXPECT_EQ(t.window().typed(), "scor");
}

TEST(ConsoleWindow, TabCompletesEachArgumentFromItsOwnCandidates) {
    TypedConsole t;
    t.open();
    struct Case {
        const char* typed;
        const char* candidate;
    };
    // The word being typed picks the list: "mix rat app" completes the second ball, "win ro" an
    // outcome. Candidates are in lower case even where the ids are in capitals, as with GOAT.
    for (auto [typed, candidate] : std::vector<Case>{{"spawn 3-b", "3-ball"},
                                                     {"obtain go", "goat"},
                                                     {"obtaincube bou", "bouncer"},
                                                     {"mix rat app", "apple"},
                                                     {"obtainpassive after", "after-eight"},
                                                     {"win ro", "round"},
                                                     {"lose ga", "game"},
                                                     {"screenshots tab", "tablet10"},
                                                     {"cloud_p", "cloud_popup"}}) {
        // Closing and opening again starts each case on a newly opened console.
        t.console.close();
        t.open();
        t.keys(typed);
        EXPECT_THAT(t.window().candidates(), Contains(candidate)) << typed;
        while (!t.window().typed().empty()) t.input.tap(SDLK_BACKSPACE);
    }
    t.keys("win ");
    EXPECT_THAT(t.window().candidates(), ElementsAre("game", "round"));
    t.input.tap(SDLK_TAB);
    EXPECT_EQ(t.window().typed(), "win ");  // two candidates share nothing more
    // With "r" typed only "round" still fits, so Tab can finish the word and add the space.
    t.keys("r");
    t.input.tap(SDLK_TAB);
    EXPECT_EQ(t.window().typed(), "win round ");
    // The second word of obtainmix has no candidates; mix has them for both.
    while (!t.window().typed().empty()) t.input.tap(SDLK_BACKSPACE);
    // "rat" starts with r and would be offered here if this position completed ball ids.
    t.keys("obtainmix apple r");
    EXPECT_THAT(t.window().candidates(), IsEmpty());
    while (!t.window().typed().empty()) t.input.tap(SDLK_BACKSPACE);
    t.keys("screenshots ");
    // The candidates come in alphabetical order, while categories() keeps its own order with
    // "phone" first; both lists hold the same six names.
    EXPECT_THAT(t.window().candidates(),
                ElementsAre("foldable", "ios_phone", "ios_tablet", "pc", "phone", "tablet10"));
    EXPECT_THAT(StoreScreenshots::categories(),
                ElementsAre("phone", "tablet10", "foldable", "ios_phone", "ios_tablet", "pc"));
}

TEST(ConsoleWindow, UpAndDownWalkTheLinesRunBefore) {
    TypedConsole t;
    t.type("money 5");
    t.type("score 3");
    t.input.tap(SDLK_UP);
    EXPECT_EQ(t.window().typed(), "score 3");
    t.input.tap(SDLK_UP);
    EXPECT_EQ(t.window().typed(), "money 5");
    // "money 5" is the oldest line, so another Up stays on it and does not wrap round.
    t.input.tap(SDLK_UP);
    EXPECT_EQ(t.window().typed(), "money 5");
    // The first Down goes back to "score 3", the second steps past the newest line to an empty
    // one.
    t.input.tap(SDLK_DOWN);
    t.input.tap(SDLK_DOWN);
    EXPECT_EQ(t.window().typed(), "");
    // The window shows the typed line, then its answer (the lines before were cleared).
    EXPECT_THAT(t.window().shown_lines(), ElementsAre("> score 3", "Score set to 3"));
}

// One typed command and the answer expected from it. The text is compared as a prefix, so changing
// parts such as positions or times can be left off. The level is not looked at when starts is
// null.
struct Line {
    const char* typed;
    ConsoleLevel level;
    const char* starts;  // nullptr: the command writes nothing
};

// Runs the commands in order on one game, so earlier ones affect later ones. Only the first line
// written is compared.
void expect_lines(TypedConsole& t, const std::vector<Line>& cases) {
    for (const Line& c : cases) {
        std::vector<ConsoleLine> written = t.type(c.typed);
        if (!c.starts) {
            EXPECT_THAT(written, IsEmpty()) << c.typed;
            continue;
        }
        // A fatal failure returns from this helper alone: the remaining commands are skipped, but
        // the calling test carries on with its own checks.
        ASSERT_FALSE(written.empty()) << c.typed;
        EXPECT_EQ(written.front().level, c.level) << c.typed;
        EXPECT_THAT(written.front().text, StartsWith(c.starts)) << c.typed;
    }
}

constexpr auto INFO = ConsoleLevel::INFO;
constexpr auto ERR = ConsoleLevel::ERROR;

TEST(ConsoleCommands, TheRunAndItsItemsAnswerAndChangeWhatTheySay) {
    TypedConsole t;
    // Refused commands follow accepted ones on purpose of the checks below: "score twelve" must
    // leave the score at 12 and a bare "money" must leave 50. 2147483648 is one more than a 32-bit
    // int can hold and has to be refused, not wrapped to a negative number.
    expect_lines(t, {{"score 12", INFO, "Score set to 12"},
                     {"score twelve", ERR, "score: value must be a whole number"},
                     {"money 50", INFO, "Money set to 50"},
                     {"money", ERR, "money: missing argument value"},
                     {"cocktail_charges_spent 2", INFO, "Cocktail charges set to 2"},
                     {"cocktail_charges_spent -1", ERR, "Cocktail charges spent are from 0"},
                     {"cocktail_charges_spent 2147483648", ERR, "Cocktail charges spent are"},
                     {"spawn goat 3", INFO, "Spawned 3*[GOAT]"},
                     {"spawn nope", ERR, "Unknown ball id: NOPE"},
                     {"obtain 1-ball", INFO, "Added 1*[1-BALL] to deck"},
                     {"obtainmix Apple rat 2", INFO, "Added 2*[Apple/rat] to deck"},
                     {"obtaincube bouncer", INFO, "Added 1*[BOUNCER] to cubes"},
                     {"obtaincube nope", ERR, "Unknown cube id: NOPE"},
                     {"obtainpassive nope", ERR, "Unknown passive id: NOPE"},
                     {"mix apple rat", INFO, "Spawned 1*[APPLE + RAT]"},
                     {"mix apple nope 2", ERR, "Unknown ball id: NOPE"},
                     {"tpball", INFO, "Teleported player ball to ("},
                     {"win Round", INFO, nullptr},
                     {"lose Game", INFO, nullptr},
                     {"reset_rotation", INFO, "Reset ball rotation"},
                     {"reset_rotation 0.5", INFO, "Reset ball rotation"},
                     {"reset_rotation lots", ERR, "reset_rotation: amount must be a number"},
                     {"add_shot", INFO, nullptr},
                     {"get_tickets", INFO, nullptr},
                     {"chaos", INFO, nullptr}});
    EXPECT_EQ(t.game->round.score_this_round, 12);
    EXPECT_EQ(t.game->player_info.money, 50);
    EXPECT_TRUE(t.game->round.is_chaos);
    // "win Round" and "lose Game", typed with capitals, wrote nothing, and neither has ended the
    // round or the game at this point.
    EXPECT_FALSE(t.game->round.round_ended);
    EXPECT_FALSE(t.game->round.game_ended);
    // The one cube is the bouncer; the unknown id added nothing.
    EXPECT_EQ(t.game->player_info.cubes.size(), 1u);
    // The bar's charges are read by letting it write itself into a blank run state. They are still
    // 2, so the refused -1 and 2147483648 changed nothing.
    RunState bar;
    t.shop().cocktail_bar.write_into(bar);
    EXPECT_EQ(bar.cocktail_charges_spent, 2);
}

TEST(ConsoleCommands, TheInterfaceTheInputAndTheUnlocksAnswer) {
    TypedConsole t;
    expect_lines(t, {{"toggle_ui", INFO, "UI hidden"}});
    EXPECT_FALSE(t.game->floating_ui.visible);
    expect_lines(t, {{"toggle_ui", INFO, "UI shown"}});
    EXPECT_TRUE(t.game->floating_ui.visible);

    std::vector<ConsoleLine> status = t.type("input_status");
    // At least four lines keep the first two and the last two apart, and keep size() - 2 from
    // running below zero. The lines between them are not checked.
    ASSERT_GE(status.size(), 4u);
    EXPECT_EQ(status[0].text, "mode = MOUSE_KEYBOARD");
    EXPECT_THAT(status[1].text, StartsWith("connected joypads = ["));
    EXPECT_THAT(status[status.size() - 2].text, StartsWith("steam_deck = "));
    EXPECT_EQ(status.back().text, "touchscreen = false");

    std::vector<ConsoleLine> first = t.type("unlock_sets");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0].text, StartsWith("Unlocked "));
    EXPECT_NE(first[0].text, "Unlocked 0 sets/decks");
    // Read after the first unlock, so the difference counts the second one alone.
    const int writes = t.services.save_manager->profile_writes;
    EXPECT_THAT(t.type("unlock_sets"), ElementsAre(ConsoleLine{INFO, "Unlocked 0 sets/decks"}));
    EXPECT_EQ(t.services.save_manager->profile_writes, writes + 1);  // saved all the same

    expect_lines(t, {{"preview_mode", INFO, "Go film your tiktoks..."}});
    // The interface was shown again above, so it is this command that hid it.
    EXPECT_FALSE(t.game->floating_ui.visible);
    EXPECT_TRUE(t.services.audio_manager->ambient_disabled);
    // The desktop store is not there: its commands write only the log's lines.
    expect_lines(t, {{"steam_ach WIN_AN_CLASSIC", INFO, nullptr},
                     {"steam_check WIN_AN_CLASSIC", INFO, nullptr},
                     {"steam_reset", INFO, nullptr},
                     {"steam_sync", INFO, nullptr},
                     {"steam_list", INFO, nullptr},
                     {"steam_ach", ERR, "steam_ach: missing argument name"}});
}

TEST(ConsoleCommands, TheCloudCommandsAnswerForABuildWithoutACloud) {
    TypedConsole t;
    const std::filesystem::path mock = t.folder_ / "cloud_mock";
    // A file and a folder are placed where the mock cloud keeps its data, so that cloud_clear has
    // one thing to delete and one to leave.
    std::filesystem::create_directories(mock / "kept");
    // The unnamed stream closes at the end of the statement, so the file is complete before any
    // command runs.
    std::ofstream(mock / "save.bin") << "blob";
    // The order carries meaning: cloud_makeold sets the local time to 1, and cloud_status right
    // after it reports local_synced=1. With nothing pending, pending_synced reads -1 and both
    // accept and reject are errors.
    expect_lines(
        t, {{"cloud_push", INFO, "cloud_push: false (local saved_at="},
            {"cloud_sync", INFO, "cloud_sync: requested (delay=0.0)"},
            {"cloud_fetch", INFO, "cloud_fetch: requesting 'save' (backend=none available=false)"},
            {"cloud_delay 2", ERR, "Backend is not the mock"},
            {"cloud_accept", ERR, "No pending cloud save"},
            {"cloud_reject", ERR, "No pending cloud save"},
            {"cloud_makeold", INFO, "Local cloud_synced_at forced to 1"},
            {"cloud_status", INFO,
             "cloud_status: backend=none available=false local_synced=1 "
             "pending_synced=-1 cloud_cached=0 bytes delay=0.0"},
            {"cloud_clear", INFO, "Cleared mock cloud + pending state"}});
    EXPECT_EQ(t.services.save_manager->save.cloud_synced_at, 1.0);
    EXPECT_FALSE(std::filesystem::exists(mock / "save.bin"));
    EXPECT_TRUE(std::filesystem::exists(mock / "kept"));  // folders stay

    expect_lines(t, {{"cloud_popup", INFO, nullptr}});
    EXPECT_TRUE(t.services.ui_manager->is_open(PopupKind::CLOUD_SAVE));
}

TEST(ConsoleCommands, TheCloudCommandsDriveTheDevelopersStore) {
    TypedConsole t;
    CloudSaveManager& cloud = *t.services.cloud_save_manager;
    // With the mock in place the same commands answer differently: the delay is accepted and shows
    // up as 3.0 in the next sync, and the push succeeds.
    cloud.set_backend(std::make_unique<MockCloudBackend>(t.folder_));
    expect_lines(t, {{"cloud_delay 3", INFO, "cloud_delay set to 3"},
                     {"cloud_sync", INFO, "cloud_sync: requested (delay=3.0)"},
                     {"cloud_push", INFO, "cloud_push: true (local saved_at="}});
    // A push that worked stamps the local save with a time.
    EXPECT_GT(t.services.save_manager->save.cloud_synced_at, 0.0);
    EXPECT_TRUE(std::filesystem::exists(t.folder_ / "cloud_mock"));
    expect_lines(t,
                 {{"cloud_status", INFO, "cloud_status: backend=MockCloudBackend available=true"},
                  {"cloud_accept", ERR, "No pending cloud save"}});
    // Set by hand, so that cloud_clear has a pending save to drop; cloud_accept has just shown
    // there was none.
    cloud.pending_cloud_save = SaveData{};
    expect_lines(t, {{"cloud_clear", INFO, "Cleared mock cloud + pending state"}});
    EXPECT_FALSE(cloud.has_pending_cloud_save());
}

TEST(ConsoleCommands, TheSeasonalPopupsOpenOverTheGame) {
    for (auto [line, kind] : std::vector<std::pair<const char*, PopupKind>>{
             {"halloween", PopupKind::HALLOWEEN}, {"christmas", PopupKind::CHRISTMAS}}) {
        // A new game per popup, so the first popup cannot still be open when the second is asked
        // for.
        TypedConsole t;
        expect_lines(t, {{line, INFO, nullptr}});
        // The popup may take some frames to open, so the test waits for it.
        EXPECT_TRUE(t.until([&] { return t.services.ui_manager->is_open(kind); })) << line;
    }
}

TEST(ConsoleCommands, MadeUpCloudProfilesPairACloudAndALocalCopy) {
    struct Case {
        int which;
        double cloud_at, local_at;
        int64_t cloud_wins, local_wins;
    };
    const int64_t now = 1'700'000'000;
    // 86400 is one day in seconds. In case 0 the cloud copy is a day newer but has 3 wins against
    // 25; case 1 turns both round. Case 2 has equal wins, and in case 3 the local copy has a time
    // of 0.
    for (auto c : std::vector<Case>{{0, now, now - 86400, 3, 25},
                                    {1, now - 86400, now, 25, 3},
                                    {2, now, now - 86400, 3, 3},
                                    {3, now, 0, 3, 25}}) {
        auto [cloud, local] = NewDebugCommands::made_up_cloud_profiles(now, c.which);
        EXPECT_EQ(cloud.cloud_synced_at, c.cloud_at) << c.which;
        EXPECT_EQ(local.cloud_synced_at, c.local_at) << c.which;
        EXPECT_EQ(cloud.achievement_progress,
                  (std::map<std::string, SaveData::Progress>{{"WIN-GAME", c.cloud_wins}}));
        EXPECT_EQ(local.achievement_progress,
                  (std::map<std::string, SaveData::Progress>{{"WIN-GAME", c.local_wins}}));
    }
}

TEST(ConsoleCommands, ScreenshotNamesAreKeptSafeAndTheStaggerModeTurnsOnAndOff) {
    TypedConsole t;
    // The colon and the slash become underscores, so "shop:day/1" turns into "shop_day_1". A name
    // of dots alone or one with a tab is refused.
    expect_lines(t, {{"screenshotname shop:day/1", INFO, "Next screenshot name: shop_day_1"},
                     {"screenshotname ..", ERR, "A screenshot name must name a file"},
                     {"screenshotname \"a\tb\"", ERR, "A screenshot name must name a file"}});
    // The two refused names did not replace the one accepted before them.
    EXPECT_EQ(t.services.debug_commands->screenshots.next_name(), "shop_day_1");
    expect_lines(t, {{"screenshotstagger", INFO,
                      "Stagger screenshots on (shop_day_1), now at "
                      "(1080, 1920)"}});
    EXPECT_TRUE(t.services.debug_commands->capturing_screenshots());
    // The mode holds the game still between pictures, and leaving it has to let the game run
    // again.
    EXPECT_TRUE(t.tree.is_paused());
    // A capture of rows waits while the stagger mode is on.
    expect_lines(t, {{"screenshots pc", INFO, nullptr}});
    expect_lines(t, {{"screenshotstagger", INFO, "Stagger screenshots off"}});
    EXPECT_FALSE(t.services.debug_commands->capturing_screenshots());
    EXPECT_FALSE(t.tree.is_paused());
    // Leaving the mode uses up the name, which is why a new one is set below.
    EXPECT_EQ(t.services.debug_commands->screenshots.next_name(), "");

    // No window to take pictures from here: every row of the category fails, and says so.
    t.type("screenshotname empty");
    t.type("screenshots nowhere");
    // The summary is written some frames after the command. The check for an empty list comes
    // first because back() on an empty list is undefined.
    EXPECT_TRUE(t.until([&] {
        return !t.console.lines().empty() &&
               t.console.lines().back().text.starts_with("Saved 0 screenshots named empty");
    }));
}

TEST(ConsoleCommands, ADebugRunSavedStartsAgainAsItWas) {
    TypedConsole t("1_CLASSIC");
    // Ends the round as won and continues from its popup, which leads to the shop where the run is
    // saved.
    t.game->debug_round_end(true);
    t.answer(PopupKind::ROUND_OVER, "continue");
    ASSERT_TRUE(t.game->round.in_shop);
    // The extra goats and the odd sum of money set this run apart from a newly started one.
    t.type("obtain goat 2");
    t.type("money 33");
    expect_lines(t, {{"saverun mine", INFO, "Run saved as 'mine'"},
                     {"saverun ../outside", ERR, "A debug run's name is a plain file name"},
                     {"saverun", ERR, "saverun: missing argument name"},
                     {"loadrun nope", ERR, "No debug run found with name 'nope'"},
                     {"loadrun ../mine", ERR, "A debug run's name is a plain file name"}});
    // The refused name pointed to the folder above, and nothing may have been written for it here.
    EXPECT_FALSE(std::filesystem::exists(t.folder_ / "outside.json"));
    RunStatePtr saved = t.services.save_manager->load_debug_run("mine");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->money, 33);
    t.open();
    t.keys("loadrun m");
    // A run just saved is offered for completion at once, by the name it was given.
    EXPECT_THAT(t.window().candidates(), ElementsAre("mine"));
    while (!t.window().typed().empty()) t.input.tap(SDLK_BACKSPACE);

    // The game scene the switch makes takes up the chosen run and opens its shop.
    GameManager* resumed = nullptr;
    // Replaces the maker of the game scene so the test can get hold of the new game. The lambda
    // holds t and resumed by reference, so the switch has to happen before this test returns.
    t.services.global->scenes.scene_factories[Scene::GAME] = [&] {
        auto scene = std::make_unique<engine::Node>("GameScene");
        resumed = &scene->add_child(ShopManager::make_game());
        // Points the console's commands at the new game, since the old one goes away with its
        // scene.
        t.services.debug_commands->set_game(*resumed);
        return scene;
    };
    // The game playing now is the scene the switch replaces.
    t.services.global->scenes.current_scene_node = t.game;
    // Run from another deck's seed: the record, not what Global held, decides.
    t.services.global->set_seed_text("other");
    expect_lines(t, {{"loadrun mine", INFO, nullptr}});
    // resumed stays null until the factory has run, so it is tested before it is used.
    ASSERT_TRUE(t.until([&] { return resumed && resumed->round.in_shop; }));
    // Comparing the encoded states covers everything encode writes, not just the money and the
    // goats.
    EXPECT_EQ(ShopManager::of(*resumed).get_run_state().encode(), saved->encode());
    // The game that went after the new one came leaves it its cushions: the aim casts off them.
    t.frames(2);
    // The count must be that of one table: more would mean the old cushions stayed, fewer that the
    // old game took the new ones with it.
    EXPECT_EQ(t.services.global_physics->get_shapes().size(), TableLayout::cushion_shapes().size());
}

TEST(ConsoleCommands, SavingARunWantsAGame) {
    // Built by hand without the fixture, so the services run but no game exists.
    Services services;
    engine::SceneTree tree;
    services.start();
    engine::DeveloperConsole& console = services.debug_commands->console;
    // Goes straight to the console, since there is no window here to type into.
    console.execute("saverun mine");
    EXPECT_THAT(console.lines(), ElementsAre(ConsoleLine{ERR, "No active run to save."}));
    console.clear_lines();
    // The run's commands do nothing without a game.
    for (const char* line : {"score 3", "money 3", "spawn goat", "win game", "chaos"})
        EXPECT_TRUE(console.execute(line)) << line;
    // execute returned true for those commands, so they were recognised, yet they leave no line
    // behind.
    EXPECT_THAT(console.lines(), IsEmpty());
}

TEST(ConsoleCommands, TheStaggerModeTakesOneSizePerCtrlPAndEndsOnTheNext) {
    TypedConsole t;
    // Set before the first Ctrl+P is sent.
    t.services.global->IS_DEBUG_BUILD = true;
    t.type("screenshotname steps");
    t.type("screenshotstagger");
    auto ctrl_p = [&] {
        auto key = ScriptedInput::key(SDLK_p, true, engine::KEY_MOD_CTRL);
        // The helper is given the key code and the modifier; the physical key is filled in here so
        // that the event carries both.
        static_cast<engine::KeyEvent&>(*key).scancode = SDL_SCANCODE_P;
        t.input.frame_of(std::move(key));
        t.input.idle(30);  // the console closes, settles and opens again around each picture
    };
    const size_t rows = StoreScreenshots::SCREENSHOT_RESOLUTIONS.size();
    // One press fewer than there are rows. With 13 rows, 12 presses save rows 0 to 11 and leave
    // the mode at row 12, the last one, which the message shows as (12/13).
    for (size_t i = 1; i < rows; ++i) ctrl_p();
    // No window to draw here: each picture fails and says so, and the mode walks on.
    EXPECT_THAT(t.console.lines().back().text,
                StartsWith("Saved pc (1920, 1080), now at pc (3840, 2160) (12/13)"));
    // The 13th press takes the last picture but leaves the mode on; it needs a 14th to finish.
    ctrl_p();
    EXPECT_EQ(t.console.lines().back().text, "Saved last screenshot, press Ctrl+P again to finish");
    EXPECT_TRUE(t.services.debug_commands->capturing_screenshots());
    ctrl_p();
    EXPECT_EQ(t.console.lines().back().text, "Stagger screenshots done (steps)");
    EXPECT_FALSE(t.services.debug_commands->capturing_screenshots());
    EXPECT_FALSE(t.tree.is_paused());
    // The console closes around each picture, so it has to be open again once the mode is over.
    EXPECT_TRUE(t.console.is_open());
}

}  // namespace
}  // namespace game

/*
 * Checks how GameApp::choose_run turns a command line into the deck, difficulty, cue and seed of
 * the global service. The call is handed no services, so each test starts its own Services first
 * and reads the choice back through services.global. A refusal returns false and names the
 * offending id in the error string, and for a locked id the message also carries the requirement
 * that opens it.
 */
#include "game/app/game_app.h"

#include <gtest/gtest.h>

#include <tuple>

#include "game/app/services.h"

namespace game {
namespace {

TEST(GameApp, TheCommandLineChoosesTheRun) {
    Services services;
    services.start();
    services.achievement_manager->unlock_achievement("win_diff_2", true);
    CommandLine cl;
    cl.seed = "7";
    cl.difficulty = "diff_3";
    cl.cue = "gambler_cue";
    std::string error;
    ASSERT_TRUE(GameApp::choose_run(cl, error)) << error;
    const Global& g = *services.global;
    // The command line names no deck, so the default one is chosen.
    EXPECT_EQ(g.chosen_deck->id, GameApp::DEFAULT_DECK);
    EXPECT_EQ(g.chosen_difficulty->id, "diff_3");
    EXPECT_EQ(g.chosen_cue->id, "gambler_cue");
    EXPECT_EQ(g.seed_text(), "7");
    EXPECT_EQ(g.seed(), 7);
    EXPECT_TRUE(g.seeded_run());
}

TEST(GameApp, AnIdThatNamesNothingIsRefusedWithItsName) {
    Services services;
    services.start();
    // Pointers to members let one loop put the bad id into a different field each time while the
    // other fields keep their initial values.
    for (auto [field, value] : std::vector<std::pair<std::string CommandLine::*, std::string>>{
             {&CommandLine::deck, "NO_DECK"},
             {&CommandLine::difficulty, "diff_99"},
             {&CommandLine::cue, "no_cue"}}) {
        CommandLine cl;
        cl.*field = value;
        std::string error;
        EXPECT_FALSE(GameApp::choose_run(cl, error)) << value;
        EXPECT_NE(error.find(value), std::string::npos) << error;
    }
}

TEST(GameApp, ALockedDeckOrDifficultyIsRefusedWithWhatUnlocksIt) {
    Services services;
    services.global->IS_DEBUG_BUILD = false;  // a debug build opens every unlockable
    services.start();
    for (auto [field, value, unlocked_by] :
         std::vector<std::tuple<std::string CommandLine::*, std::string, std::string>>{
             {&CommandLine::deck, "2_NATURE", "win_deck_1_CLASSIC"},
             {&CommandLine::difficulty, "diff_2", "win_diff_1"}}) {
        CommandLine cl;
        cl.*field = value;
        std::string error;
        EXPECT_FALSE(GameApp::choose_run(cl, error)) << value;
        EXPECT_NE(error.find(value + "' is locked: "), std::string::npos) << error;
        // The requirement names the win that unlocks it, not a bare "???".
        EXPECT_EQ(error.substr(error.find(": ") + 2),
                  services.achievement_manager->get_unlock_requirement(unlocked_by));
        EXPECT_EQ(error.find("???"), std::string::npos) << error;
        // The same command line is tried again after the unlock, which shows that the lock alone
        // caused the refusal.
        services.achievement_manager->unlock_achievement(unlocked_by, true);
        error.clear();
        EXPECT_TRUE(GameApp::choose_run(cl, error)) << error;
    }
}

}  // namespace
}  // namespace game

// The console's run and item commands on a real game: what they make, what they refuse, and the
// lines they write.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dev/new_debug_commands.h"
#include "game/table/camera.h"
#include "tests/game/support/ability_fixture.h"

namespace game {
namespace {

using engine::ConsoleLevel;
using engine::ConsoleLine;
using test::AbilityFixture;
using ::testing::Contains;
using ::testing::ElementsAre;

// A running game whose deck is empty, so the balls and build items the tests look for can come
// only from the typed commands. The deck has to be chosen before start_and_rack() begins the run.
struct ConsoleTable : AbilityFixture {
    ConsoleTable() {
        use_deck({});
        start_and_rack();
    }
    /// The lines one typed line wrote.
    std::vector<ConsoleLine> type(const std::string& line) {
        engine::DeveloperConsole& console = services.debug_commands->console;
        // Clearing first limits the result to this command's output. The lines are copied out
        // because the next call clears the console again.
        console.clear_lines();
        console.execute(line);
        return {console.lines().begin(), console.lines().end()};
    }
    // A free build slot is a null pointer, so the array's size says nothing about how many items
    // are held.
    int build_items() const {
        int n = 0;
        for (const BallItemPtr& item : game->player_info.build) n += item ? 1 : 0;
        return n;
    }
};

TEST(DebugCommands, SpawnAndMixPutBallsOnTheTable) {
    ConsoleTable t;
    // Ids may be typed in any case: "Goat" is looked up and reported as GOAT.
    EXPECT_THAT(t.type("spawn Goat 3"),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Spawned 3*[GOAT]"}));
    Ball* spawned = t.ball_with("GOAT");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->ball_item()->level, 3);

    // One unknown id refuses the whole mix. APPLE is valid and comes first, yet no ball of it may
    // be left on the table.
    EXPECT_THAT(t.type("mix apple nope"),
                ElementsAre(ConsoleLine{ConsoleLevel::ERROR, "Unknown ball id: NOPE"}));
    EXPECT_EQ(t.ball_with("APPLE"), nullptr);
    EXPECT_THAT(t.type("mix apple rat 2"),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Spawned 2*[APPLE + RAT]"}));
    // A mix is a single ball that answers to both ids, so it is found by APPLE and then asked for
    // RAT.
    Ball* mixed = t.ball_with("APPLE");
    ASSERT_NE(mixed, nullptr);
    EXPECT_TRUE(mixed->has_id("RAT"));
}

TEST(DebugCommands, SpawnsAtAPointerThatStaysPutDoNotStackTheBalls) {
    ConsoleTable t;
    const engine::Vec2 spot = t.game->spawner.get_random_free_position();
    // The pointer works in screen coordinates, so the free table position goes through the camera.
    // Without that the first goat would not land within 1 unit of the spot.
    t.input.frame_of(test::ScriptedInput::move_to(t.game->camera.world_to_screen(spot)));
    t.type("spawn goat 1");
    t.type("spawn goat 1");
    std::vector<Ball*> goats;
    for (Ball* ball : t.game->table_balls.get_active_balls())
        if (ball->has_id("GOAT")) goats.push_back(ball);
    ASSERT_EQ(goats.size(), 2u);
    // The first goat takes the pointer's spot. The second finds it occupied and must be placed at
    // least FREE_POSITION_CLEARANCE away. This relies on the active balls being listed in the
    // order they were spawned.
    EXPECT_LT(goats[0]->position().distance_to(spot), 1.0f);
    EXPECT_GE(goats[0]->position().distance_to(goats[1]->position()),
              Spawner::FREE_POSITION_CLEARANCE);
}

TEST(DebugCommands, ObtainingAddsToTheBuildAndSaysSoOnlyWhenKept) {
    ConsoleTable t;
    EXPECT_THAT(t.type("obtainmix nope rat 2"),
                ElementsAre(ConsoleLine{ConsoleLevel::ERROR, "Unknown ball id: NOPE"}));
    EXPECT_EQ(t.build_items(), 0);
    // The success line differs from the one for spawning: ids in lower case, joined by a slash.
    EXPECT_THAT(t.type("obtainmix apple rat 2"),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Added 2*[apple/rat] to deck"}));
    const BallItemPtr& mix = t.game->player_info.build[0];
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->level, 2);
    EXPECT_TRUE(mix->has_id("RAT"));
    // A level 2 mix must enter the build with the score that belongs to it, not one left over from
    // before it was mixed.
    EXPECT_EQ(mix->get_score(), mix->get_default_score());

    // The loop starts at 1 because the mix already holds slot 0, so the build is exactly full
    // afterwards.
    for (int i = 1; i < PlayerInfo::BUILD_SIZE; ++i) t.type("obtain 1-ball");
    ASSERT_EQ(t.build_items(), PlayerInfo::BUILD_SIZE);
    // With no free slot the command must write one error and no "Added" line.
    std::vector<ConsoleLine> full = t.type("obtain 1-ball");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].level, ConsoleLevel::ERROR);
    EXPECT_THAT(t.type("obtainpassive nope"),
                ElementsAre(ConsoleLine{ConsoleLevel::ERROR, "Unknown passive id: NOPE"}));
    EXPECT_THAT(t.type("obtaincube nope"),
                ElementsAre(ConsoleLine{ConsoleLevel::ERROR, "Unknown cube id: NOPE"}));
}

TEST(DebugCommands, LevelsARunFileCannotKeepAreRefused) {
    ConsoleTable t;
    // The cases sit on both sides of the range 1 to 9999: 0 and -1 below it, 10000 just above.
    // 2147483648 is one more than a 32-bit int holds and 9223372036854775807 is the largest 64-bit
    // value, so the number has to be checked before it is narrowed to an int.
    for (const char* line :
         {"spawn 1-ball 0", "spawn 1-ball 10000", "spawn 1-ball 2147483648",
          "spawn 1-ball 9223372036854775807", "mix apple rat -1", "obtain 1-ball 2147483648",
          "obtainmix apple rat 0", "obtaincube blank-stare 10000", "obtainpassive after-eight 0"}) {
        std::vector<ConsoleLine> lines = t.type(line);
        ASSERT_EQ(lines.size(), 1u) << line;
        EXPECT_EQ(lines[0].level, ConsoleLevel::ERROR) << line;
        EXPECT_THAT(lines[0].text, ::testing::StartsWith("A level is from 1 to 9999")) << line;
    }
    // A refusal must come before anything is made, so neither table nor build has changed.
    EXPECT_EQ(t.ball_with("1-BALL"), nullptr);
    EXPECT_EQ(t.build_items(), 0);
    // The upper bound itself is accepted.
    EXPECT_THAT(t.type("spawn 1-ball 9999"),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Spawned 9999*[1-BALL]"}));
}

TEST(DebugCommands, RunCommandsSetTheRoundAndTheMoney) {
    ConsoleTable t;
    EXPECT_THAT(t.type("money 50"),
                ElementsAre(ConsoleLine{ConsoleLevel::INFO, "Money set to 50"}));
    EXPECT_EQ(t.game->player_info.money, 50);
    t.type("score 12");
    EXPECT_EQ(t.game->round.score_this_round, 12);
    // The word after win is case-sensitive. Two frames pass so that a round ending late would
    // still be noticed.
    t.type("win Round");
    t.frames(2);
    EXPECT_FALSE(t.game->round.round_ended);
    // The right word ends the round within the command itself, as no frame runs before the check.
    t.type("win round");
    EXPECT_TRUE(t.game->round.round_ended);
}

TEST(DebugCommands, CompletionsOfferLowerCaseIdsAndTheWordsOfWin) {
    ConsoleTable t;
    engine::DeveloperConsole& console = t.services.debug_commands->console;
    EXPECT_THAT(console.complete("spawn 3-b"), Contains("3-ball"));
    EXPECT_THAT(console.complete("mix apple ra"), Contains("rat"));
    // The trailing space starts an empty argument, so every word that win takes is offered.
    EXPECT_THAT(console.complete("win "), ElementsAre("game", "round"));
    // execute() returns false when an argument cannot be read as the number the command needs.
    EXPECT_FALSE(console.execute("money lots"));
}

}  // namespace
}  // namespace game

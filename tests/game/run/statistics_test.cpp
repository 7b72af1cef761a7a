// Each statistic's reporter, pinned by playing its event through the game: a ball pocketed, a die
// rolled, a round ended, a run won, the shop saving the build.

#include "game/services/achievement_manager.h"

#include "tests/game/support/ability_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

using test::AbilityFixture;

// One scenario: the deck to rack, the play that triggers the event, and what the achievement
// manager must hold afterwards.
struct Row {
    const char* what;
    std::vector<std::string> deck;
    std::function<void(AbilityFixture&)> play;
    /// Statistic -> its value afterwards; a negative value only asks for one above 0.
    std::map<std::string, int64_t> stats;
    // Achievements the play has to unlock; an empty list checks none.
    std::vector<std::string> unlocked;
};

TEST(Statistics, EachIsReportedWhereItsEventHappens) {
    // Each row plays its event through the game and not by calling the reporter, so a row also
    // fails if the event no longer reaches it. The value -1 stands where the amount depends on
    // chance or payout, such as a die roll.
    const std::vector<Row> rows = {
        {"a pocketed ball",
         {"1-BALL", "2-BALL"},
         [](AbilityFixture& f) {
             f.pocket(*f.ball_with("1-BALL"));
             f.settle();
         },
         {{"STAT_BALL_POCKETED", 1}, {"ROUND_POCKETED", 1}, {"STAT_BALLS_POCKETED_SINGLE_SHOT", 1}},
         {"pocket_1_ball"}},
        {"a die rolled when another ball is pocketed",
         {"DICE", "1-BALL"},
         [](AbilityFixture& f) {
             f.pocket(*f.ball_with("1-BALL"));
             f.settle();
         },
         {{"MAX_DICE_ROLL", -1}, {"DICE_ROLLED_ROUND", 1}},
         {}},
        {"a zombie placed on the table",
         {"1-BALL"},
         [](AbilityFixture& f) {
             f.place("ZOMBIE");
             f.place("ZOMBIE");
             // Frames have to pass before the zombies are counted.
             f.frames(2);
         },
         {{"ZOMBIE_COUNT", 2}},
         {}},
        {"two balls locked in one frame, counted the next",
         {"1-BALL", "2-BALL"},
         [](AbilityFixture& f) {
             f.ball_with("1-BALL")->set_locked(true);
             f.ball_with("2-BALL")->set_locked(true);
             // Both locks fall in the same frame and the count follows in the next, so two frames
             // are run. The expected 2 shows that neither lock is missed.
             f.frames(2);
         },
         {{"LOCKED_BALLS", 2}},
         {}},
        {"a round won and settled",
         {"1-BALL"},
         [](AbilityFixture& f) { f.next_round(); },
         {{"MAX-ROUND", 2}, {"MAX_ROUND_REACHED", 2}, {"TOTAL-MONEY-EARNED", -1}},
         {}},
        {"the shop saving a build with a planet",
         {"EARTH", "1-BALL"},
         [](AbilityFixture& f) { f.next_round(); },
         {{"PLANET_COUNT", 1}},
         {}},
        {"a run won",
         {"1-BALL"},
         [](AbilityFixture& f) { f.services.debug_commands->console.execute("win game"); },
         {{"WIN-GAME", 1}, {"WIN-DECK-TEST_DECK", 1}, {"WIN-DIFFICULTY-diff_1", 1}},
         {"win_1_run", "win_diff_1"}},
    };
    for (const Row& row : rows) {
        // A new game for each row, so statistics start from nothing and no row adds to another.
        AbilityFixture f;
        f.use_deck(row.deck);
        f.start_and_rack();
        row.play(f);
        const AchievementManager& achievements = *f.services.achievement_manager;
        for (const auto& [stat, value] : row.stats) {
            // An exact 0 can be asked for, since only negative values switch to the looser check.
            if (value < 0)
                EXPECT_GT(achievements.get_stat(stat), 0) << row.what << ": " << stat;
            else
                EXPECT_EQ(achievements.get_stat(stat), value) << row.what << ": " << stat;
        }
        for (const std::string& id : row.unlocked)
            EXPECT_TRUE(achievements.is_achievement_unlocked(id)) << row.what << ": " << id;
    }
}

// One ball is pocketed, so the die rolls once, and its score afterwards is the value rolled.
// Comparing the two avoids fixing the random result.
TEST(Statistics, TheDieReportsTheValueItRolled) {
    AbilityFixture f;
    f.use_deck({"DICE", "1-BALL", "2-BALL"});
    f.start_and_rack();
    f.pocket(*f.ball_with("1-BALL"));
    f.settle();
    EXPECT_EQ(f.services.achievement_manager->get_stat("MAX_DICE_ROLL"),
              f.ball_with("DICE")->get_score());
}

TEST(Statistics, ASeededRunLeavesThemUntouched) {
    AbilityFixture f;
    // Set before the game starts, so the whole run counts as seeded.
    f.services.global->set_seeded(true);
    f.use_deck({"1-BALL", "2-BALL"});
    f.start_and_rack();
    f.pocket(*f.ball_with("1-BALL"));
    f.settle();
    // Pocketing and then finishing a round are plays that do report in the table above, so the
    // zeros below come from the seeded flag and not from a lack of events.
    f.next_round();
    const AchievementManager& achievements = *f.services.achievement_manager;
    for (const char* stat : {"STAT_BALL_POCKETED", "ROUND_POCKETED", "MAX-ROUND"})
        EXPECT_EQ(achievements.get_stat(stat), 0) << stat;
    EXPECT_FALSE(achievements.is_achievement_unlocked("pocket_1_ball"));
}

}  // namespace
}  // namespace game

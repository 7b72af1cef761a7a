/*
 * Builds small content folders of JSON records, has SaveGenerator make a SaveData from them and
 * checks the statistics, unlocks and totals in it. Data flows one way: the difficulties won per
 * deck give the statistics, marked achievements raise these further, and the final statistics
 * decide which other achievements are unlocked. The content is read when generator() is called, so
 * a test adds its achievements first and sets the generator's fields afterwards. The last test
 * writes the encoded save to disk and reads it back through SaveManager.
 */
#include "game/dev/save_generator.h"

#include "engine/io/files.h"
#include "game/services/save_manager.h"
#include "tests/game/support/content_folder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace game {
namespace {

using testing_support::ContentFolder;

/// Decks, difficulties diff_1 to diff_6, a few balls and the achievements a test adds.
class GeneratorContent {
public:
    GeneratorContent() {
        for (int d = 1; d <= 6; ++d)
            folder.write("difficulties_data", fmt::format("diff_{}", d),
                         fmt::format(R"({{"id": "diff_{}", "can_be_chosen": true}})", d));
        folder.write("difficulties_data", "diff_test",
                     R"({"id": "diff_test", "can_be_chosen": true})");
        // B_DECK is written before A_DECK, yet the full preset is expected to list A_DECK first.
        // NO_CROWNS and HIDDEN are the decks that preset must pass over, each for its own reason.
        folder.write("decks_data", "B_DECK", R"({"id": "B_DECK", "can_be_chosen": true})");
        folder.write("decks_data", "A_DECK", R"({"id": "A_DECK", "can_be_chosen": true})");
        folder.write("decks_data", "NO_CROWNS",
                     R"({"id": "NO_CROWNS", "can_be_chosen": true, "no_crowns": true})");
        folder.write("decks_data", "HIDDEN", R"({"id": "HIDDEN", "can_be_chosen": false})");
        // Each record tests one gallery rule: PLAIN is the ordinary case, GOLDEN is dropped but
        // legendary, DARK-CUBE is legendary but from the NEGATIVE set, UNDROPPED cannot drop, and
        // SNACK is a passive.
        ball("balls_data", "PLAIN", "1_CLASSIC", "COMMON", true);
        ball("balls_data", "GOLDEN", "1_CLASSIC", "LEGENDARY", true);
        ball("balls_data", "DARK-CUBE", "NEGATIVE", "LEGENDARY", true);
        ball("balls_data", "UNDROPPED", "1_CLASSIC", "COMMON", false);
        ball("passives_data", "SNACK", "", "RARE", true);
    }
    // The kind is the data folder to write to, which lets one helper make both balls and passives.
    void ball(const char* kind, const char* id, const char* set, const char* rarity, bool drop) {
        folder.write(kind, id,
                     fmt::format(R"({{"id": "{}", "from_set": "{}", "rarity": "{}", )"
                                 R"("can_drop": {}}})",
                                 id, set, rarity, drop ? "true" : "false"));
    }
    // An empty difficulty means that none is required. With per_round set, the amount is meant for
    // a single round, so a running total must not unlock it.
    void achievement(const std::string& id, const std::string& condition, int amount,
                     const std::string& difficulty = "", bool per_round = false) {
        folder.write("achievements", id,
                     fmt::format(R"({{"id": "{}", "condition": "{}", "amount": {}, )"
                                 R"("required_difficulty_id": "{}", "is_per_round": {}}})",
                                 id, condition, amount, difficulty, per_round ? "true" : "false"));
    }
    // Loads the folder anew on each call. Records written later do not reach a generator already
    // made.
    SaveGenerator generator() const {
        return SaveGenerator(SaveGenerator::load_content(folder.path));
    }
    ContentFolder folder;
};

// Gives -1 for a statistic the save does not hold, which tells "absent" from a stored 0. Progress
// values can also be booleans, such as "analytics", and asking for one of those here would throw.
int64_t stat_of(const SaveData& save, const std::string& key) {
    auto found = save.achievement_progress.find(key);
    if (found == save.achievement_progress.end()) return -1;
    return std::get<int64_t>(found->second);
}

TEST(SaveGenerator, NoWinsGiveTheBaseOfAFewRunsAndOnlyWhatTheyMeet) {
    GeneratorContent content;
    // The amounts 40 and 41 lie on either side of the 40 round ends that a save without wins gets,
    // so only the first is met. BEST-ROUND asks for just 1 but counts per round, so the total of
    // 40 must not unlock it.
    content.achievement("ROUNDS-40", "ROUND-END", 40);
    content.achievement("ROUNDS-41", "ROUND-END", 41);
    content.achievement("BEST-ROUND", "ROUND-END", 1, "", /*per_round=*/true);
    SaveData save = content.generator().generate();
    EXPECT_EQ(stat_of(save, "ROUND-END"), 40);
    EXPECT_EQ(stat_of(save, "STAT_BALL_POCKETED"), 300);
    EXPECT_EQ(stat_of(save, "MAX_ROUND_REACHED"), 6);
    // Without a win the statistic is left out altogether, not stored as 0.
    EXPECT_EQ(stat_of(save, "WIN-GAME"), -1);
    EXPECT_EQ(save.total_runs_played, 5);
    // The profile's own totals have to agree with the statistics: best_round with
    // MAX_ROUND_REACHED at 6, balls_pocketed with STAT_BALL_POCKETED at 300.
    EXPECT_EQ(save.money_earned, 1000);
    EXPECT_EQ(save.best_round, 6);
    EXPECT_EQ(save.balls_pocketed, 300);
    // The whole map is compared, so an unlock too many fails as well. play_halloween is there
    // without any record in the content.
    EXPECT_EQ(save.unlocked_achievements,
              (std::map<std::string, bool>{{"ROUNDS-40", true}, {"play_halloween", true}}));
    EXPECT_EQ(save.tutorial_progress.size(), 20u);
    EXPECT_TRUE(save.tutorial_progress.count("welcome-playtest"));
    for (const char* flag : {"analytics", "seen_halloween_popup", "seen_christmas_popup"})
        EXPECT_EQ(save.achievement_progress.at(flag), SaveData::Progress(true)) << flag;
}

TEST(SaveGenerator, ADeckWonToTwoWinsItsFirstTwoDifficulties) {
    GeneratorContent content;
    SaveGenerator generator = content.generator();
    // The number is how many difficulties are won, counted from the easiest: 2 gives diff_1 and
    // diff_2.
    generator.deck_max_difficulty = {{"A_DECK", 2}};
    EXPECT_EQ(generator.won_pairs(), (std::vector<std::pair<std::string, std::string>>{
                                         {"A_DECK", "diff_1"}, {"A_DECK", "diff_2"}}));
    SaveData save = generator.generate();
    // Each won pair counts once for the game, its deck, its difficulty and the two together, so
    // two wins with one deck give 2, 2, 1 and 1.
    EXPECT_EQ(stat_of(save, "WIN-GAME"), 2);
    EXPECT_EQ(stat_of(save, "WIN-DECK-A_DECK"), 2);
    EXPECT_EQ(stat_of(save, "WIN-DIFFICULTY-diff_2"), 1);
    EXPECT_EQ(stat_of(save, "WIN-DECK-DIFFICULTY-A_DECK-diff_1"), 1);
    // Compared with a save without wins, the two wins lift the round ends from 40 to 88, the best
    // round from 6 to 10 and the runs from 5 to 11.
    EXPECT_EQ(stat_of(save, "ROUND-END"), 88);
    EXPECT_EQ(stat_of(save, "MAX_ROUND_REACHED"), 10);
    EXPECT_EQ(save.total_runs_played, 11);
    EXPECT_EQ(save.difficulties_completed.at("A_DECK"),
              (std::vector<std::string>{"diff_1", "diff_2"}));
    EXPECT_TRUE(save.unlocked_achievements.count("win_A_DECK_diff_2"));
}

TEST(SaveGenerator, AMarkedAchievementRaisesItsStatisticAndWhatThatMeetsFollows) {
    GeneratorContent content;
    content.achievement("POCKET-1000", "STAT_BALL_POCKETED", 1000);
    content.achievement("POCKET-900", "STAT_BALL_POCKETED", 900);
    content.achievement("POCKET-5000", "STAT_BALL_POCKETED", 5000);
    SaveGenerator generator = content.generator();
    // The base is 300 pocketed balls. The mark on POCKET-1000 raises that to 1000, which also
    // meets POCKET-900. An entry marked false raises nothing, so 5000 stays out of reach.
    generator.achievements = {{"POCKET-1000", true}, {"POCKET-5000", false}};
    SaveData save = generator.generate();
    EXPECT_EQ(stat_of(save, "STAT_BALL_POCKETED"), 1000);
    // The total is taken after the marks have raised the statistic; taken earlier it would still
    // be 300.
    EXPECT_EQ(save.balls_pocketed, 1000);
    EXPECT_TRUE(save.unlocked_achievements.count("POCKET-1000"));
    EXPECT_TRUE(save.unlocked_achievements.count("POCKET-900"));
    EXPECT_FALSE(save.unlocked_achievements.count("POCKET-5000"));
}

TEST(SaveGenerator, TheFullPresetWinsEveryCrownDeckToFiveAndLeavesTheAllNighterOut) {
    GeneratorContent content;
    content.achievement("WIN-ANY", "WIN-GAME", 1);
    // The two achievements depend on diff_6 in different ways, one through its condition and one
    // through its required difficulty. The preset has to recognise both.
    content.achievement("ALL-NIGHTER-WIN", "WIN-DIFFICULTY-diff_6", 1);
    content.achievement("ALL-NIGHTER-DECK", "", 0, "diff_6");
    content.achievement("SOMETHING-ELSE", "STAT_NEVER_COUNTED", 3);
    SaveGenerator generator = content.generator();
    generator.full_preset();
    // Each deck stops at 5 although diff_6 exists.
    EXPECT_EQ(generator.deck_max_difficulty,
              (std::vector<std::pair<std::string, int>>{{"A_DECK", 5}, {"B_DECK", 5}}));
    // The excluded achievements are listed as false rather than left out, so the map names every
    // achievement in the content.
    EXPECT_EQ(generator.achievements, (std::map<std::string, bool>{{"ALL-NIGHTER-DECK", false},
                                                                   {"ALL-NIGHTER-WIN", false},
                                                                   {"SOMETHING-ELSE", true},
                                                                   {"WIN-ANY", true}}));
    SaveData save = generator.generate();
    // Two decks with five wins each.
    EXPECT_EQ(stat_of(save, "WIN-GAME"), 10);
    // No run yields this statistic. It exists only because the marked SOMETHING-ELSE raises it to
    // its amount of 3.
    EXPECT_EQ(stat_of(save, "STAT_NEVER_COUNTED"), 3);
    EXPECT_FALSE(save.unlocked_achievements.count("ALL-NIGHTER-WIN"));
    EXPECT_FALSE(save.difficulties_completed.count("NO_CROWNS"));
}

TEST(SaveGenerator, TheGallerySeesWhatIsDroppedButTheLegendaryBalls) {
    GeneratorContent content;
    SaveGenerator generator = content.generator();
    SaveData save = generator.generate();
    EXPECT_EQ(stat_of(save, "SEEN_PLAIN"), 1);
    EXPECT_EQ(stat_of(save, "SEEN_DARK-CUBE"), 1);
    EXPECT_EQ(stat_of(save, "SEEN_SNACK"), 1);
    EXPECT_EQ(stat_of(save, "SEEN_GOLDEN"), -1);
    EXPECT_EQ(stat_of(save, "SEEN_UNDROPPED"), -1);
    // The same generator can be changed and run again. The earlier result does not carry over, so
    // the entry is absent, not just unchanged.
    generator.seen_gallery = false;
    EXPECT_EQ(stat_of(generator.generate(), "SEEN_PLAIN"), -1);
}

TEST(SaveGenerator, TheGeneratedProfileLoadsAsTheGamesProfile) {
    GeneratorContent content;
    SaveGenerator generator = content.generator();
    generator.deck_max_difficulty = {{"B_DECK", 3}};
    SaveData made = generator.generate();
    // A second temporary folder stands for the player's data, apart from the content.
    ContentFolder user;
    // The profile must be on disk before start(), which is where the manager reads it.
    ASSERT_TRUE(engine::Files::write_atomic(user.path / SaveManager::PROFILE_FILE, made.encode()));
    SaveManager saves(user.path);
    saves.start();
    EXPECT_EQ(saves.save.achievement_progress, made.achievement_progress);
    EXPECT_EQ(saves.save.difficulties_completed, made.difficulties_completed);
    EXPECT_EQ(saves.save.unlocked_achievements, made.unlocked_achievements);
    EXPECT_EQ(saves.save.total_runs_played, made.total_runs_played);
    // The difficulty comes first here, the reverse of the deck and difficulty order in
    // won_pairs().
    EXPECT_TRUE(saves.is_difficulty_completed_with_deck("diff_3", "B_DECK"));
    EXPECT_FALSE(engine::Files::exists(user.path / "save.json.broken-1"));
}

}  // namespace
}  // namespace game

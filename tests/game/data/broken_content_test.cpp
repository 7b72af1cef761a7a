// Broken copies of a small content folder, one fault each: every copy loads, the fault is on the
// log naming its file and field, and the value read is one the game can play with.

#include "game/data/record_file.h"
#include "game/rules/required_score.h"
#include "game/rules/round_rules.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "tests/game/support/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

using namespace game;
using game::testing_support::ContentFolder;
using game::testing_support::LogCapture;

namespace {

// One fault and its expected outcome: break_it damages a healthy folder, then the log is searched
// for file and says, and played inspects the loaded database.
struct BrokenCopy {
    const char* what;
    std::function<void(ContentFolder&)> break_it;
    std::string file;  ///< the log line names it...
    std::string says;  ///< ...and says this
    // The default accepts any database, so a case that has just a log line to check, such as the
    // deck ones, can leave this out.
    std::function<bool(BallDatabase&)> played = [](BallDatabase&) { return true; };
};

// The records must agree with each other: the deck names the ball and the set written here by
// their ids. Otherwise a case could pass on a log line its own fault did not cause.
void write_healthy_folder(ContentFolder& content) {
    content.write("balls_data", "1-BALL", R"({"id": "1-BALL", "from_set": "S", "base_score": 1})");
    content.write("sets_data", "S", R"({"id": "S", "can_be_chosen_by_shop": true})");
    content.write("decks_data", "D", R"({"id": "D", "ball_set": "S", "balls": ["1-BALL"],
                                        "can_be_chosen": true})");
    // Names are given without an extension; the cases expect the log to call this one "diff.json".
    content.write("difficulties_data", "diff",
                  R"({"id": "diff", "numRounds": 8, "maxHp": 3, "can_be_chosen": true})");
    content.write("cues_data", "cue", R"({"id": "cue", "can_be_chosen": true})");
    // These kinds have no records here, just empty folders.
    for (const char* folder : {"passives_data", "cosmetics", "stickers"})
        std::filesystem::create_directories(content.path / folder);
}

// Builds a break_it step that runs later, inside the test's loop. It therefore captures by value:
// the text is copied into the lambda, while folder and name are copied as pointers and must
// outlive it, as string literals do. A name from the healthy folder, such as "diff", targets that
// record; a new one, such as "big", adds another.
auto write(const char* folder, const char* name, std::string text) {
    return [=](ContentFolder& c) { c.write(folder, name, text); };
}

// The difficulty must still load under the id "diff", because the pointer is dereferenced at once.
const DifficultyResource& diff(BallDatabase& d) {
    return *d.get_difficulty_by_id("diff");
}

}  // namespace

TEST(BrokenContent, EveryBrokenCopyLoadsWithALogLineAndPlayableNumbers) {
    // Both oversized base scores must end at this cap: 2^63-1, the largest int64_t, and 2^64-1,
    // which fits only an unsigned 64-bit integer.
    const int64_t cap = BallItem::SCORE_CAP;
    // Numbers out of range are moved to the nearest bound, not dropped with their record:
    // numRounds -3 becomes 1, and maxHp 1000000000 becomes MAX_HP. The oversized record is
    // different: its name alone takes MAX_RECORD_BYTES, so the JSON around it pushes the file over
    // the limit, and no ball "BIG" may appear.
    const std::vector<BrokenCopy> copies = {
        {"shots modifier at the int limit",
         write("difficulties_data", "diff", R"({"id": "diff", "shotsModifier": 2147483647})"),
         "diff.json", "\"shotsModifier\" is 2147483647",
         [](auto& d) { return diff(d).shotsModifier == rules::MAX_SHOTS_MODIFIER; }},
        {"shots modifier of a million",
         write("difficulties_data", "diff", R"({"id": "diff", "shotsModifier": 1000000})"),
         "diff.json", "\"shotsModifier\"",
         [](auto& d) { return diff(d).shotsModifier == rules::MAX_SHOTS_MODIFIER; }},
        {"shots modifier leaving no shot",
         write("difficulties_data", "diff", R"({"id": "diff", "shotsModifier": -5})"), "diff.json",
         "\"shotsModifier\" is -5",
         [](auto& d) { return diff(d).shotsModifier == rules::MIN_SHOTS_MODIFIER; }},
        {"cue shots modifier at the int limit",
         write("cues_data", "cue", R"({"id": "cue", "shots_modifier": 2147483647})"), "cue.json",
         "\"shots_modifier\"",
         [](auto& d) {
             // Cues share the bounds of the difficulties for this modifier.
             return d.get_cue_by_id("cue")->shots_modifier == rules::MAX_SHOTS_MODIFIER;
         }},
        {"score requirement at the int limit",
         write("difficulties_data", "diff",
               R"({"id": "diff", "scoreRequirementModifier": 2147483647})"),
         "diff.json", "\"scoreRequirementModifier\"",
         [](auto& d) {
             return diff(d).scoreRequirementModifier == rules::MAX_SCORE_REQUIREMENT_MODIFIER;
         }},
        {"cue score requirement far below -100",
         write("cues_data", "cue", R"({"id": "cue", "score_requirement_modifier": -5000})"),
         "cue.json", "\"score_requirement_modifier\"",
         [](auto& d) {
             return d.get_cue_by_id("cue")->score_requirement_modifier ==
                    rules::MIN_SCORE_REQUIREMENT_MODIFIER;
         }},
        {"no rounds", write("difficulties_data", "diff", R"({"id": "diff", "numRounds": 0})"),
         "diff.json", "\"numRounds\" is 0", [](auto& d) { return diff(d).numRounds == 1; }},
        {"negative rounds",
         write("difficulties_data", "diff", R"({"id": "diff", "numRounds": -3})"), "diff.json",
         "\"numRounds\" is -3", [](auto& d) { return diff(d).numRounds == 1; }},
        {"no hearts", write("difficulties_data", "diff", R"({"id": "diff", "maxHp": 0})"),
         "diff.json", "\"maxHp\" is 0", [](auto& d) { return diff(d).maxHp == 1; }},
        {"negative hearts", write("difficulties_data", "diff", R"({"id": "diff", "maxHp": -2})"),
         "diff.json", "\"maxHp\" is -2", [](auto& d) { return diff(d).maxHp == 1; }},
        {"a huge number of hearts",
         write("difficulties_data", "diff", R"({"id": "diff", "maxHp": 1000000000})"), "diff.json",
         "\"maxHp\"", [](auto& d) { return diff(d).maxHp == rules::MAX_HP; }},
        {"base score of 2^63-1",
         write("balls_data", "1-BALL", R"({"id": "1-BALL", "base_score": 9223372036854775807})"),
         "1-BALL.json", "\"base_score\"",
         [cap](auto& d) { return d.get_ball_by_id("1-BALL")->base_score == cap; }},
        {"base score past 2^63, unsigned",
         write("balls_data", "1-BALL", R"({"id": "1-BALL", "base_score": 18446744073709551615})"),
         "1-BALL.json", "\"base_score\" is 18446744073709551615",
         [cap](auto& d) { return d.get_ball_by_id("1-BALL")->base_score == cap; }},
        {"a deck with no balls",
         write("decks_data", "D", R"({"id": "D", "ball_set": "S", "can_be_chosen": true})"),
         "D.json", "deck [D] has no balls"},
        {"a deck whose build names no ball",
         write("decks_data", "D", R"({"id": "D", "ball_set": "S", "balls": ["", "NOPE"],
                                  "can_be_chosen": true})"),
         "D.json", "names a ball"},
        {"a deck of an unknown ball set",
         write("decks_data", "D", R"({"id": "D", "ball_set": "NO_SET", "balls": ["1-BALL"],
                                  "can_be_chosen": true})"),
         "D.json", "unknown ball set [NO_SET]"},
        {"a pipe among the records",
         [](ContentFolder& c) {
             // Opening a pipe for reading normally waits for a writer, and none comes here, so a
             // loader that opened it before checking its type would hang the test. A failed ASSERT
             // leaves just this lambda; the loop goes on with the copy.
             ASSERT_EQ(::mkfifo((c.path / "balls_data" / "pipe.json").c_str(), 0600), 0);
         },
         "pipe.json", "not a regular file"},
        {"a link to an endless device",
         [](ContentFolder& c) {
             // Reading through this link would never reach an end of file. The name ends in .json
             // like a real record, so the type of the link's target has to give it away.
             std::filesystem::create_symlink("/dev/zero", c.path / "balls_data" / "zero.json");
         },
         "zero.json", "not a regular file"},
        {"a record past the size limit",
         write("balls_data", "big",
               "{\"id\": \"BIG\", \"name\": \"" + std::string(MAX_RECORD_BYTES, 'x') + "\"}"),
         "big.json", "larger than", [](auto& d) { return !d.get_ball_by_id("BIG"); }},
    };
    // Every pass gets its own folder, services and log, so no fault or log line carries over to
    // the next case.
    for (const BrokenCopy& copy : copies) {
        ContentFolder content;
        write_healthy_folder(content);
        // Must follow the healthy write, which would otherwise put the sound record back over the
        // broken one.
        copy.break_it(content);
        Global global;
        AchievementManager achievements;
        // The database loads in its constructor, so the capture has to exist before it or the
        // expected lines would be missed.
        LogCapture log;
        BallDatabase database(content.path);
        // EXPECT lets the remaining cases run after a failure, and copy.what tells which one
        // failed.
        EXPECT_TRUE(log.any_contains(copy.file, copy.says)) << copy.what;
        EXPECT_TRUE(copy.played(database)) << copy.what;
    }
}

// The control for the test above: as the unbroken folder logs nothing, a line logged there comes
// from the fault put in.
TEST(BrokenContent, TheHealthyFolderLoadsWithoutALogLine) {
    ContentFolder content;
    write_healthy_folder(content);
    Global global;
    AchievementManager achievements;
    LogCapture log;
    BallDatabase database(content.path);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // Shows that the silent log comes from a folder that was really read, not from one that was
    // skipped.
    EXPECT_TRUE(database.get_deck_by_id("D"));
}

/*
 * Checks that profiles, runs and daily books survive being written, damaged, refused by the disk
 * or left by a newer build. A test prepares files in a folder of its own, starts a SaveManager or
 * the whole services on it, and compares the bytes on disk with the state in memory. Reading
 * happens on start, except for a saved run, which is loaded or chosen separately. Saving moves the
 * former profile to the backup, and flush_all reports whether what is pending reached the disk.
 * Tests that replace the clock or make writes fail change state shared by the process and must put
 * it back.
 */
#include "game/services/save_manager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "game/app/services.h"
#include "game/data/save_codec.h"
#include "tests/game/support/content_folder.h"
#include "tests/game/support/game_fixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Files;

// A folder for one test, holding whichever files the test puts there before a manager is started
// on it.
struct SaveFolder {
    testing_support::ContentFolder folder;
    fs::path file(const char* name) const { return folder.path / name; }
    void write(const char* name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a manager reads it. Binary mode keeps the bytes exact.
        std::ofstream(file(name), std::ios::binary) << text;
    }
    // A missing file also reads as empty text, so tests that care whether a file is there ask
    // Files::exists.
    std::string read(const char* name) const { return Files::read_text(file(name)).value_or(""); }
};

SaveData profile_with_runs(int64_t runs) {
    SaveData save;
    save.total_runs_played = runs;
    return save;
}

// Writes fail as on a full disk while it lives.
struct FullDisk {
    // The failure applies to all file writes in the process, not to one manager. The destructor
    // lifts it even when a failed assertion leaves the scope early.
    FullDisk() { Files::fail_writes_at_for_tests(Files::WriteStep::WRITE); }
    ~FullDisk() { Files::fail_writes_at_for_tests(std::nullopt); }
};

TEST(SaveManagerFiles, AFirstStartWritesANewProfileAndNoBackup) {
    SaveFolder d;
    SaveManager saves(d.folder.path);
    int loaded = 0;
    // Connected before start, because loading happens inside it.
    saves.save_loaded.connect(&saves, [&loaded] { ++loaded; });
    saves.start();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Files::exists(d.file(SaveManager::PROFILE_FILE)));
    // There was no former profile to keep, so the first write makes no backup.
    EXPECT_FALSE(Files::exists(d.file(SaveManager::BACKUP_FILE)));
    EXPECT_FALSE(Files::exists(d.file(SaveManager::DAILY_FILE)));
}

TEST(SaveManagerFiles, EachSaveKeepsTheLastProfileAsTheBackup) {
    SaveFolder d;
    // The first backup is the file as the game found it, byte for byte.
    const std::string found = profile_with_runs(3).encode() + "\n\n";
    d.write(SaveManager::PROFILE_FILE, found);
    SaveManager saves(d.folder.path);
    saves.start();
    ASSERT_EQ(saves.save.total_runs_played, 3);
    saves.save_data();
    EXPECT_EQ(d.read(SaveManager::BACKUP_FILE), found);
    saves.save.total_runs_played = 4;
    saves.save_data();
    saves.save.total_runs_played = 5;
    // The file held 4 before this save and holds 5 after it, so the backup must decode to 4.
    saves.save_data();
    SaveManager again(d.folder.path);
    again.start();
    EXPECT_EQ(again.save.total_runs_played, 5);
    auto backup = SaveData::decode(d.read(SaveManager::BACKUP_FILE), SaveReader::Mode::CLAMP, "b");
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->total_runs_played, 4);
}

// Leaving and losing focus save whether anything changed or not: a profile the file already
// holds is not written again, so the backup stays the profile before it and the time stays.
TEST(SaveManagerFiles, ASaveOfAnUnchangedProfileLeavesItsFilesAsTheyAre) {
    SaveFolder d;
    auto clock = std::make_shared<engine::FixedClock>(1'000'000);
    // The clock is shared by the process, so it is set before the first save and reset at the end
    // of the test.
    engine::Clock::set(clock);
    SaveManager saves(d.folder.path);
    saves.start();
    saves.save.total_runs_played = 1;
    saves.save_data();
    saves.save.total_runs_played = 2;
    // Two different saves give the profile 2 runs and the backup 1. A needless rewrite would copy
    // 2 into the backup and be noticed below.
    saves.save_data();
    Files::settle();
    const std::string profile = d.read(SaveManager::PROFILE_FILE);
    const std::string backup = d.read(SaveManager::BACKUP_FILE);
    // A minute passes, so a rewrite would also change saved_at from 1,000,000 to 1,000,060. That
    // must wait for the real change further down.
    clock->advance(60);
    saves.save_data();
    EXPECT_TRUE(saves.flush_all());
    EXPECT_EQ(d.read(SaveManager::PROFILE_FILE), profile);
    EXPECT_EQ(d.read(SaveManager::BACKUP_FILE), backup);
    EXPECT_EQ(saves.save.saved_at, 1'000'000.0);

    saves.save.total_runs_played = 3;
    saves.save_data();
    Files::settle();
    EXPECT_EQ(d.read(SaveManager::BACKUP_FILE), profile);
    EXPECT_EQ(saves.save.saved_at, 1'000'060.0);
    engine::Clock::set(nullptr);
}

// Every broken profile falls back to the backup, and a broken backup to a new profile; the
// broken profile never replaces the good backup.
TEST(SaveManagerFiles, BrokenProfilesFallBackToTheBackupThenToANewProfile) {
    std::string good = profile_with_runs(7).encode();
    // The garbage text begins with a zero byte, so its length is passed explicitly; otherwise the
    // string would end before it began. The last entry is one byte over the size limit.
    const std::pair<const char*, std::string> broken[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"zero-length", ""},
        {"garbage", std::string("\x00\xff\x13garbage\x7f", 12)},
        {"wrong kind", R"({"kind":"run","version":1})"},
        {"wrong type", R"({"kind":"profile","version":1,"settings":[],"total_runs_played":"x"})"},
        {"nested lists", std::string(20000, '[')},
        {"very large", std::string(SaveCodec::MAX_FILE_BYTES + 1, ' ')},
    };
    for (const auto& [name, text] : broken) {
        SCOPED_TRACE(name);
        SaveFolder d;
        d.write(SaveManager::PROFILE_FILE, text);
        d.write(SaveManager::BACKUP_FILE, good);
        // Capturing starts before the manager, so that messages from loading are caught.
        testing_support::LogCapture log;
        SaveManager saves(d.folder.path);
        saves.start();
        bool wrong_type = std::string(name) == "wrong type";
        // A profile of the right kind with a mistyped field is read with its defaults.
        EXPECT_EQ(saves.save.total_runs_played, wrong_type ? 0 : 7);
        // This text was read, with a default for the bad field, so nothing is recovered from the
        // backup or set aside.
        if (wrong_type) continue;
        EXPECT_TRUE(log.any_contains("Recovered save from backup"));
        EXPECT_TRUE(log.any_contains("does not read: it is kept as", "save.json.broken-1"));
        // The first save after a recovery is the risky one: moving the broken profile into the
        // backup's place would destroy the good copy.
        saves.save_data();
        EXPECT_EQ(d.read(SaveManager::BACKUP_FILE), good);
        EXPECT_EQ(d.read("save.json.broken-1"), text);

        // With the backup broken as well, a new profile.
        SaveFolder e;
        e.write(SaveManager::PROFILE_FILE, text);
        e.write(SaveManager::BACKUP_FILE, text);
        SaveManager fresh(e.folder.path);
        fresh.start();
        EXPECT_EQ(fresh.save.total_runs_played, 0);
        // Decoded in REFUSE mode and before any save_data call, so start itself must have written
        // a well-formed new profile.
        EXPECT_TRUE(
            SaveData::decode(e.read(SaveManager::PROFILE_FILE), SaveReader::Mode::REFUSE, "new"));
        fresh.save_data();
        EXPECT_EQ(e.read("save.json.broken-1"), text);
        EXPECT_EQ(e.read("save.bak.json.broken-1"), text);
    }
}

// A downgraded game reads its older backup or starts anew, and leaves the newer build's files
// for it, beside every copy set aside before.
TEST(SaveManagerFiles, AProfileOfANewerFormatIsKeptAndNeverWrittenOver) {
    SaveFolder d;
    const std::string newer = R"({"kind":"profile","version":2,"total_runs_played":40})";
    d.write(SaveManager::PROFILE_FILE, newer);
    d.write(SaveManager::BACKUP_FILE, profile_with_runs(7).encode());
    // The first numbered name is taken, so the newer profile has to go to newer-2 and leave this
    // copy alone.
    d.write("save.json.newer-1", "an earlier copy");
    testing_support::LogCapture log;
    SaveManager saves(d.folder.path);
    saves.start();
    EXPECT_EQ(saves.save.total_runs_played, 7);
    saves.save_data();
    // A second save must neither set the file aside again nor repeat the message, which is why
    // matching lines are counted below.
    saves.save_data();
    EXPECT_EQ(d.read("save.json.newer-1"), "an earlier copy");
    EXPECT_EQ(d.read("save.json.newer-2"), newer);
    int told = 0;
    for (const std::string& line : log.lines)
        told += line.find("is of format version 2, newer than this build's 1: it is kept as") !=
                std::string::npos;
    EXPECT_EQ(told, 1);
}

TEST(SaveManagerFiles, AFailedWriteKeepsTheOldFileAndTheNextFlushTriesAgain) {
    SaveFolder d;
    int64_t money = 0;
    {
        test::GameFixture f(d.folder.path);
        f.services.global->chosen_deck = f.services.ball_database->get_deck_by_id("1_CLASSIC");
        f.start_and_rack();
        f.next_round();  // the shop saved the run
        std::string profile = d.read(SaveManager::PROFILE_FILE);
        std::string run = d.read(SaveManager::RUN_FILE);
        SaveManager& saves = *f.services.save_manager;
        // Makes the run differ from the one the shop saved, so that a write which did get through
        // would change the file.
        f.game->player_info.money += 5;
        money = f.game->player_info.money;
        {
            FullDisk full;
            saves.save.total_runs_played = 99;
            saves.save_run_state(f.shop().get_run_state());
            // The flush must report the failure and leave both files as they were, with the new
            // data still held for another try.
            EXPECT_FALSE(saves.flush_all());
            EXPECT_EQ(d.read(SaveManager::PROFILE_FILE), profile);
            EXPECT_EQ(d.read(SaveManager::RUN_FILE), run);
        }
        // Nothing is saved again in between: this flush has to write what the failed one could
        // not.
        EXPECT_TRUE(saves.flush_all());
        EXPECT_NE(d.read(SaveManager::RUN_FILE), run);
    }
    // New services on the same folder read from disk alone, which proves that both the 99 runs and
    // the changed money were written.
    Services services(BallDatabase::default_data_folder(), d.folder.path);
    services.start();
    SaveManager& saves = *services.save_manager;
    EXPECT_EQ(saves.save.total_runs_played, 99);
    saves.load_run_state();
    ASSERT_TRUE(saves.run_state);
    EXPECT_EQ(saves.run_state->level_number, 1);
    EXPECT_EQ(saves.run_state->money, money);
}

TEST(SaveManagerFiles, ARunSavedAtTheShopIsContinuedThere) {
    SaveFolder d;
    int64_t money = 0;
    {
        test::GameFixture f(d.folder.path);
        f.services.global->chosen_deck = f.services.ball_database->get_deck_by_id("1_CLASSIC");
        f.start_and_rack();
        f.next_round();
        money = f.game->player_info.money;
    }
    test::GameFixture f(d.folder.path);
    // The run has to be chosen before start, which then continues it at the shop instead of
    // beginning a new one.
    ASSERT_TRUE(f.services.save_manager->choose_saved_run());
    f.start();
    EXPECT_TRUE(f.game->round.in_shop);
    EXPECT_EQ(f.game->counters.level_number, 1);
    EXPECT_EQ(f.game->player_info.money, money);
    EXPECT_EQ(f.services.global->chosen_deck->id, "1_CLASSIC");
    EXPECT_EQ(f.services.save_manager->save.total_runs_played, 1);  // not a new run
}

TEST(SaveManagerFiles, BrokenRunAndDailyFilesMeanNoneAndAnEmptyBook) {
    // The third text is a valid daily book but the wrong kind for a run. The run file is therefore
    // set aside in all three cases and the daily file in the first two.
    for (const std::string& text : {std::string(""), std::string("{\"kind\":\"run\""),
                                    std::string(R"({"kind":"daily","version":1})")}) {
        SaveFolder d;
        d.write(SaveManager::RUN_FILE, text);
        d.write(SaveManager::DAILY_FILE, text);
        Services services(BallDatabase::default_data_folder(), d.folder.path);
        services.start();
        SaveManager& saves = *services.save_manager;
        EXPECT_TRUE(saves.daily_state.played_dailies.empty());
        EXPECT_FALSE(saves.choose_saved_run());
        EXPECT_FALSE(saves.run_state);
        saves.save_daily_state();
        saves.flush_all();
        EXPECT_EQ(d.read("run_data.json.broken-1"), text);
        // The last text is an empty daily book, which reads.
        EXPECT_EQ(Files::exists(d.file("daily_data.json.broken-1")),
                  text.find("daily") == text.npos);
    }
}

TEST(SaveManagerFiles, ARunOrDailyFileThatIsNoFileSaysWhyAndIsSetAside) {
    SaveFolder d;
    // Opening a pipe for reading normally blocks until something writes to it, so the kind of file
    // has to be checked before it is opened, or start would hang.
    ASSERT_EQ(::mkfifo(d.file(SaveManager::RUN_FILE).c_str(), 0600), 0);
    fs::create_directory(d.file(SaveManager::DAILY_FILE));
    testing_support::LogCapture log;
    Services services(BallDatabase::default_data_folder(), d.folder.path);
    services.start();
    EXPECT_FALSE(services.save_manager->choose_saved_run());
    EXPECT_TRUE(
        log.any_contains("run_data.json] is not read: it is not a regular file but a pipe"));
    EXPECT_TRUE(
        log.any_contains("daily_data.json] is not read: it is not a regular file but a folder"));
    // The pipe is still a pipe under its new name: it was moved as it stood, not copied.
    EXPECT_TRUE(fs::is_fifo(d.file("run_data.json.broken-1")));
    EXPECT_TRUE(Files::is_folder(d.file("daily_data.json.broken-1")));
}

TEST(SaveManagerFiles, TheOverwrittenSlotSwapsWithTheLiveProfile) {
    SaveFolder d;
    SaveManager saves(d.folder.path);
    saves.start();
    saves.save = profile_with_runs(1);
    // Loading puts the live profile, with 1 run, into the overwritten slot. Each restore swaps the
    // two, so the count goes 2, 1, 2 and a second restore undoes the first.
    saves.apply_loaded_save(profile_with_runs(2));
    EXPECT_EQ(saves.save.total_runs_played, 2);
    ASSERT_TRUE(saves.restore_overwritten_save());
    EXPECT_EQ(saves.save.total_runs_played, 1);
    ASSERT_TRUE(saves.restore_overwritten_save());
    EXPECT_EQ(saves.save.total_runs_played, 2);
}

TEST(SaveManagerQueries, WinRequirements) {
    SaveManager saves;
    // One deck is won on diff_2 and one is listed without a win. Being listed does not count as
    // won, and a win on diff_2 does not also satisfy diff_1.
    saves.save.difficulties_completed = {{"1_CLASSIC", {"diff_2"}}, {"EMPTY", {}}};
    struct Case {
        const char* deck;
        const char* difficulty;
        bool met;
    };
    for (const Case& c :
         {Case{"", "", true}, Case{"1_CLASSIC", "diff_2", true}, Case{"1_CLASSIC", "diff_1", false},
          Case{"1_CLASSIC", "", true}, Case{"EMPTY", "", false}, Case{"", "diff_2", true},
          Case{"", "diff_3", false}})
        EXPECT_EQ(saves.is_win_requirement_met(c.deck, c.difficulty), c.met)
            << c.deck << " " << c.difficulty;
}

TEST(SaveManagerQueries, ADebugRunNameIsAFileNameNeverAPath) {
    for (const char* name : {"boss", "run 2", "a.b"})
        EXPECT_TRUE(SaveManager::is_valid_debug_run_name(name)) << name;
    // A dot inside a name is accepted, as in a.b, but a leading one is not. Backslashes and colons
    // are refused on every system, even where a file name could hold them.
    for (const char* name : {"", ".", "..", "../save", "a/b", "/tmp/x", "a\\b", ".hidden", "c:x"})
        EXPECT_FALSE(SaveManager::is_valid_debug_run_name(name)) << name;
    SaveFolder d;
    SaveManager saves(d.folder.path);
    EXPECT_TRUE(saves.get_debug_run_names().empty());
    EXPECT_FALSE(saves.load_debug_run("../save"));
}

}  // namespace
}  // namespace game

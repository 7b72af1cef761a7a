/*
 * Exercises Files, MappedFile and UserFolder on a real folder made afresh for each test. Files are
 * written either by write_atomic, which reports success or failure on return, or by
 * write_atomic_soon, which only asks for the write. Later calls on the same file or folder must
 * still see such a write, and settle waits for those outstanding. The injected write failure and
 * the user folder override are static settings that outlast a test object, so they have to be put
 * back.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/mapped_file.h"
#include "engine/io/user_folder.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir =
            fs::temp_directory_path() /
            ("cuebound_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since the exact listings below would count
        // it.
        fs::remove_all(dir);
        ASSERT_TRUE(Files::make_folder(dir));
    }
    void TearDown() override {
        // Comes first so that a test stopped early by a fatal check cannot leave the next one with
        // failing writes.
        Files::fail_writes_at_for_tests(std::nullopt);
        fs::remove_all(dir);
    }
};

}  // namespace

TEST_F(FilesTest, FailedAtomicWriteKeepsOldFileWholeAndLeavesNoTemporary) {
    fs::path save = dir / "profile.json";
    ASSERT_TRUE(Files::write_atomic(save, std::string_view("old profile")));
    // Fails the write at each stage in turn, up to the rename that would put the new text in
    // place. After each, the name must still hold the old text.
    for (auto step : {Files::WriteStep::OPEN, Files::WriteStep::WRITE, Files::WriteStep::SYNC,
                      Files::WriteStep::RENAME}) {
        Files::fail_writes_at_for_tests(step);
        EXPECT_FALSE(Files::write_atomic(save, std::string_view("new profile, longer")))
            << static_cast<int>(step);
        EXPECT_EQ(Files::read_text(save), "old profile") << static_cast<int>(step);
        // The listing includes names that start with a dot, so a temporary left behind would
        // appear as a second entry.
        EXPECT_EQ(Files::list(dir), std::vector<std::string>{"profile.json"})
            << static_cast<int>(step);
    }
    // With the failure lifted the write goes through, so the refusals above came from the injected
    // step and not from the folder.
    Files::fail_writes_at_for_tests(std::nullopt);
    EXPECT_TRUE(Files::write_atomic(save, std::string_view("new profile")));
    EXPECT_EQ(Files::read_text(save), "new profile");
}

TEST_F(FilesTest, EachCallSeesTheWritesAskedBeforeItOfItsFileOrFolder) {
    // Writes of other files stay in flight around each one, so a call that did not wait for
    // its own file's would see the disk before it.
    auto busy = [this](int n) {
        // The names repeat from call to call, so later rounds ask again for files that may still
        // be waiting. They go in dir and not in sub, which keeps the listing of sub exact.
        for (int i = 0; i < n; ++i)
            Files::write_atomic_soon(dir / ("other" + std::to_string(i)), "other");
    };
    const fs::path sub = dir / "sub";
    ASSERT_TRUE(Files::make_folder(sub));
    const fs::path file = sub / "a.json";
    busy(10);
    Files::write_atomic_soon(file, "first");
    busy(10);
    EXPECT_EQ(Files::read_text(file), "first");
    Files::write_atomic_soon(file, "second, longer");
    busy(10);
    // "second, longer" has 14 bytes; an answer of 5 would be the size of the earlier text.
    EXPECT_EQ(Files::size(file), 14u);
    Files::write_atomic_soon(sub / "b.json", "b");
    busy(10);
    EXPECT_EQ(Files::list(sub), (std::vector<std::string>{"a.json", "b.json"}));
    // The removal has to come after this write. Were the write to land later, it would bring the
    // file back, which is why its absence is checked again once settle has returned.
    Files::write_atomic_soon(file, "last");
    EXPECT_TRUE(Files::remove(file));
    EXPECT_FALSE(Files::exists(file));
    EXPECT_TRUE(Files::settle().empty());
    EXPECT_FALSE(Files::exists(file));
    EXPECT_EQ(Files::read_text(dir / "other9"), "other");
}

TEST_F(FilesTest, WritesAskedAgainBeforeTheirTurnLeaveTheLastAskedOfEachFile) {
    const fs::path profile = dir / "profile.json", backup = dir / "backup.json";
    // The two files are asked for in turn and the backup stays one step behind: in the last round
    // it gets "profile 49" and the profile "profile 50". Mixing up files or order would change one
    // of the final texts.
    for (int i = 1; i <= 50; ++i) {
        Files::write_atomic_soon(backup, "profile " + std::to_string(i - 1));
        Files::write_atomic_soon(profile, "profile " + std::to_string(i));
    }
    EXPECT_TRUE(Files::settle().empty());
    EXPECT_EQ(Files::read_text(profile), "profile 50");
    EXPECT_EQ(Files::read_text(backup), "profile 49");
    // However many of the hundred requests reached the disk, no temporary may remain.
    EXPECT_EQ(Files::list(dir), (std::vector<std::string>{"backup.json", "profile.json"}));
}

TEST_F(FilesTest, AtomicWriteIntoMissingFolderFails) {
    // The write fails and does not create the missing folder on the way.
    EXPECT_FALSE(Files::write_atomic(dir / "missing" / "a.txt", std::string_view("x")));
    EXPECT_FALSE(Files::exists(dir / "missing"));
}

TEST_F(FilesTest, FolderOperations) {
    ASSERT_TRUE(Files::make_folder(dir / "a" / "b" / "c"));
    EXPECT_TRUE(Files::make_folder(dir / "a"));  // already there
    ASSERT_TRUE(Files::write_atomic(dir / "zeta.bin", std::string_view("12345")));
    ASSERT_TRUE(Files::write_atomic(dir / "Alpha.txt", std::string_view("")));

    // Names are sorted by character code, so the capital A comes before the small a. Files and
    // folders are mixed unless a kind is asked for.
    EXPECT_EQ(Files::list(dir), (std::vector<std::string>{"Alpha.txt", "a", "zeta.bin"}));
    EXPECT_EQ(Files::list(dir, Files::Listing::FILES),
              (std::vector<std::string>{"Alpha.txt", "zeta.bin"}));
    EXPECT_EQ(Files::list(dir, Files::Listing::FOLDERS), std::vector<std::string>{"a"});
    // A missing folder lists as empty, just as a folder with nothing in it would.
    EXPECT_TRUE(Files::list(dir / "nope").empty());

    EXPECT_EQ(Files::size(dir / "zeta.bin"), 5u);
    EXPECT_EQ(Files::size(dir / "Alpha.txt"), 0u);
    // A folder has no size, which is not the same answer as the 0 of an empty file.
    EXPECT_EQ(Files::size(dir / "a"), std::nullopt);
    EXPECT_EQ(Files::size(dir / "nope"), std::nullopt);

    ASSERT_TRUE(Files::copy(dir / "zeta.bin", dir / "a" / "copy.bin"));
    EXPECT_EQ(Files::read_text(dir / "a" / "copy.bin"), "12345");
    // A copy that fails for want of a source must leave the earlier target as it was.
    EXPECT_FALSE(Files::copy(dir / "nope", dir / "a" / "copy.bin"));
    EXPECT_EQ(Files::read_text(dir / "a" / "copy.bin"), "12345");

    EXPECT_TRUE(Files::remove(dir / "zeta.bin"));
    EXPECT_FALSE(Files::remove(dir / "zeta.bin"));
    EXPECT_FALSE(Files::exists(dir / "zeta.bin"));
    EXPECT_FALSE(Files::read(dir / "zeta.bin").has_value());
    EXPECT_FALSE(Files::remove(dir / "a"));  // not empty
    EXPECT_TRUE(Files::is_folder(dir / "a"));
}

TEST_F(FilesTest, ABoundedReadTakesOnlyRegularFilesWithinTheLimit) {
    ASSERT_TRUE(Files::write_atomic(dir / "ten.txt", std::string_view("0123456789")));
    ASSERT_TRUE(Files::write_atomic(dir / "empty.txt", std::string_view()));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The link is followed: the reason must speak of the device behind it, whose data never ends.
    fs::create_symlink("/dev/zero", dir / "zero");
    struct Case {
        const char* name;
        std::size_t limit;
        const char* problem;  ///< empty: read
    };
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9. The name "." leads to the
    // test folder itself.
    for (auto [name, limit, problem] :
         std::vector<Case>{{"ten.txt", 10, ""},
                           {"empty.txt", 0, ""},
                           {"ten.txt", 9, "larger than 9 bytes"},
                           {"pipe", 100, "not a regular file but a pipe"},
                           {"zero", 100, "not a regular file but a device"},
                           {".", 100, "not a regular file but a folder"},
                           {"nope", 100, "does not exist"}}) {
        std::string reason;
        auto text = Files::read_text(dir / name, limit, reason);
        EXPECT_EQ(text.has_value(), *problem == '\0') << name << " " << limit;
        EXPECT_NE(reason.find(problem), std::string::npos) << name << ": " << reason;
        if (text) {
            EXPECT_EQ(text->size(), std::string_view(name) == "ten.txt" ? 10u : 0u);
        }
        // Read by name from the folder held open, the same.
        std::string by_name;
        // Both ways of reading must agree on the text and on the reason, word for word.
        EXPECT_EQ(Files::OpenFolder(dir).read_text(name, limit, by_name), text) << name;
        EXPECT_EQ(by_name, reason) << name;
    }
}

TEST_F(FilesTest, MovingAsideNeverReplacesAnEarlierCopy) {
    // Each round writes a.json anew, since the move before it took the name away. The number at
    // the end rises to the first free one, so "one" stays in broken-1 while "two" goes to
    // broken-2.
    for (const char* text : {"one", "two"}) {
        ASSERT_TRUE(Files::write_atomic(dir / "a.json", std::string_view(text)));
        ASSERT_TRUE(Files::move_aside(dir / "a.json", "broken"));
    }
    EXPECT_FALSE(Files::exists(dir / "a.json"));
    EXPECT_EQ(Files::read_text(dir / "a.json.broken-1"), "one");
    EXPECT_EQ(Files::read_text(dir / "a.json.broken-2"), "two");
    // Whatever the name holds goes, a folder too; nothing there is nothing moved.
    fs::create_directory(dir / "b.json");
    // The new path is returned, and the number starts at 1 again for another name.
    EXPECT_EQ(Files::move_aside(dir / "b.json", "newer"), dir / "b.json.newer-1");
    EXPECT_TRUE(Files::is_folder(dir / "b.json.newer-1"));
    EXPECT_FALSE(Files::move_aside(dir / "b.json", "newer"));
}

TEST_F(FilesTest, UserFolderFollowsOverride) {
    fs::path custom = dir / "user";
    engine::UserFolder::set_override(custom);
    EXPECT_EQ(engine::UserFolder::path(), custom);
    // The test never makes this folder itself, so setting the override or asking for the path has
    // to create it.
    EXPECT_TRUE(Files::is_folder(custom));
    EXPECT_EQ(engine::UserFolder::file("saves/run.json"), custom / "saves" / "run.json");
    // Takes the override back, as it would otherwise point later tests at a folder TearDown
    // deletes.
    engine::UserFolder::set_override({});
}

TEST_F(FilesTest, TemporariesOfKilledWritersAreRemovedAndLiveOnesKept) {
    // A pid far past any the system hands out stands for a writer that was killed.
    std::string own = std::to_string(::getpid());
    // A temporary's name carries the pid of its writer after ".tmp". This process is alive, so its
    // own is kept; ".tmpx" only looks similar and "save.json" is an ordinary file, so just one of
    // the four goes.
    for (std::string name : std::vector<std::string>{
             ".save.json.tmp999999999_3", ".save.json.tmp" + own + "_0", "save.json", ".tmpx"})
        ASSERT_TRUE(Files::write_atomic(dir / name, std::string_view("x")));
    EXPECT_EQ(Files::remove_leftover_temporaries(dir), 1);
    EXPECT_EQ(Files::list(dir),
              (std::vector<std::string>{".save.json.tmp" + own + "_0", ".tmpx", "save.json"}));
}

// A mapped file reads as its bytes; what cannot be mapped (missing, empty, a folder) is null.
TEST_F(FilesTest, AMappedFileHoldsTheWholeFileAndWhatCannotBeMappedIsNull) {
    // With its ending the file has 70003 bytes, more than one page of 4 or 64 KiB, and the
    // different last three bytes show that the mapping reaches the end.
    const std::string text(70000, 'q');
    ASSERT_TRUE(Files::write_atomic(dir / "big.bin", std::string_view(text + "end")));
    std::shared_ptr<const engine::MappedFile> file = engine::MappedFile::open(dir / "big.bin");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), text.size() + 3);
    EXPECT_EQ(std::string(static_cast<const char*>(file->data()), file->size()), text + "end");

    ASSERT_TRUE(Files::write_atomic(dir / "empty.bin", std::string_view()));
    for (const fs::path& unmappable : {dir / "missing.bin", dir / "empty.bin", dir})
        EXPECT_FALSE(engine::MappedFile::open(unmappable)) << unmappable;
}

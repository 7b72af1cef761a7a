/*
 * Lays out a small installed tree on disk, has ContentFolder::candidates list the folders to try,
 * and lets ContentFolder::locate pick one that exists. Tests add folders step by step and ask
 * again, so each answer shows which candidate wins at that point.
 */
#include "engine/io/content_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/audio/log_lines.h"

using engine::ContentFolder;
namespace fs = std::filesystem;

namespace {

// An installed prefix: the program in prefix/bin, nothing else yet.
class ContentFolderTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests do not share a tree. Removing it first
    // clears what a run that never reached TearDown left behind.
    void SetUp() override {
        prefix =
            fs::temp_directory_path() /
            ("content_folder_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        bin = prefix / "bin";
        fs::remove_all(prefix);
        fs::create_directories(bin);
    }
    void TearDown() override { fs::remove_all(prefix); }

    // A failed search becomes the path "nothing", which matches no folder made here, so a failed
    // check prints a readable path.
    fs::path found(const fs::path& override_folder = {}) {
        return ContentFolder::locate(ContentFolder::candidates(bin, "app", override_folder))
            .value_or("nothing");
    }

    fs::path prefix;
    fs::path bin;
};

}  // namespace

TEST_F(ContentFolderTest, ContentNextToTheProgramComesBeforeTheInstalledShare) {
    fs::create_directories(prefix / "share" / "app");
    EXPECT_EQ(found(), prefix / "share" / "app");
    // Both folders exist from here on, so only the order of the candidates decides.
    fs::create_directories(bin / "content");
    EXPECT_EQ(found(), bin / "content");
}

TEST_F(ContentFolderTest, AnOverrideIsTheOnlyFolderTried) {
    fs::create_directories(bin / "content");
    LogLines log;
    // A missing override does not fall back to the content beside the program, which does exist.
    EXPECT_EQ(found(prefix / "mine"), "nothing");
    EXPECT_TRUE(log.any_contains((prefix / "mine").string()));
    fs::create_directories(prefix / "mine");
    EXPECT_EQ(found(prefix / "mine"), prefix / "mine");
    // A relative override is taken from the working folder once, at start-up.
    EXPECT_EQ(ContentFolder::candidates(bin, "app", "mine"),
              std::vector<fs::path>{fs::current_path() / "mine"});
}

TEST_F(ContentFolderTest, NoContentIsAnErrorNamingEveryFolderTried) {
    // Only a folder counts, so a file of the right name is passed over. The unnamed stream closes
    // at the end of the statement, before the search.
    std::ofstream(bin / "content") << "a file, not a folder";
    LogLines log;
    EXPECT_EQ(found(), "nothing");
    // One line has to name both folders, not one line each.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("[ERROR]"), std::string::npos);
    EXPECT_NE(log.lines[0].find((bin / "content").string()), std::string::npos);
    EXPECT_NE(log.lines[0].find((prefix / "share" / "app").string()), std::string::npos);
}

/*
 * Opens real log files in a temporary folder, writes lines through the static Log calls and reads
 * the files back as text. An open LogFile receives what Log emits, so the scope of the pointer
 * from open() decides which lines reach the disk. Log's sink and minimum level are shared by the
 * whole process, so the fixture sets the sink before each test and puts both back afterwards.
 */
#include "engine/io/log_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using engine::Log;
using engine::LogFile;
using Level = Log::Level;

namespace {

struct LogFileTest : ::testing::Test {
    // The process id and the test's name both go into the path, so tests running at the same time
    // never clear each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("cuebound_logs_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A run that was killed before TearDown may have left files under the same name, and they
        // would upset the checks on rotation.
        std::filesystem::remove_all(folder);
        Log::set_output_sink(nullptr);
    }
    void TearDown() override {
        Log::reset_output_sink();
        Log::set_min_level(Level::TRACE);
        std::filesystem::remove_all(folder);
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LogFileTest, WarningsAndErrorsCarryTheirPlaceAndLinesBelowTheMinimumStayOut) {
    Log::set_min_level(Level::INFO);
    std::filesystem::path path;
    {
        std::unique_ptr<LogFile> log = LogFile::open(folder, "game");
        ASSERT_TRUE(log);
        path = log->path();
        Log::debug("not kept");
        Log::info("Loaded %d balls", 12);
        Log::warn("Unknown ball id [%s]!", "7-BALL");
        // A crash right after a warning keeps it: it is on the disk already.
        EXPECT_NE(read(path).find("WARNING: Unknown ball id [7-BALL]!\n   at: log_file_test.cpp:"),
                  std::string::npos);
        Log::error("Save failed");
    }
    // The block above has destroyed the LogFile, so this reads the finished file.
    const std::string text = read(path);
    EXPECT_EQ(text.find("not kept"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this also proves
    // that nothing came before the first kept line.
    EXPECT_EQ(text.rfind("Loaded 12 balls\nWARNING: Unknown ball id [7-BALL]!\n   at: ", 0), 0u)
        << text;
    EXPECT_NE(text.find("ERROR: Save failed\n   at: log_file_test.cpp:"), std::string::npos);
    // Closed, the file takes nothing more.
    Log::error("after");
    EXPECT_EQ(read(path).find("after"), std::string::npos);
}

TEST_F(LogFileTest, EachStartBeginsAFreshFileAndKeepsTheLastFewBesideIt) {
    // If KEPT_FILES were 3, this would make six starts, 0 to 5. Afterwards game.log holds start 5,
    // game.1.log start 4 and game.3.log start 2, while starts 0 and 1 are gone.
    for (int start = 0; start < LogFile::KEPT_FILES + 3; ++start) {
        std::unique_ptr<LogFile> log = LogFile::open(folder, "game");
        ASSERT_TRUE(log);
        Log::warn("start %d", start);
    }
    const int last = LogFile::KEPT_FILES + 2;
    EXPECT_NE(read(folder / "game.log").find("start " + std::to_string(last)), std::string::npos);
    EXPECT_NE(read(folder / "game.1.log").find("start " + std::to_string(last - 1)),
              std::string::npos);
    const auto oldest = folder / ("game." + std::to_string(LogFile::KEPT_FILES) + ".log");
    EXPECT_NE(read(oldest).find("start " + std::to_string(last - LogFile::KEPT_FILES)),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(
        folder / ("game." + std::to_string(LogFile::KEPT_FILES + 1) + ".log")));
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeLeavesTheGameWithoutALogFile) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, leaving a plain file named "logs"
    // where open() needs a folder.
    std::ofstream(folder / "logs") << "a file where the folder would go";
    std::vector<std::string> printed;
    Log::set_output_sink([&](std::string_view line) { printed.emplace_back(line); });
    EXPECT_FALSE(LogFile::open(folder / "logs", "game"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("No log file"), std::string::npos);
    Log::warn("still printed");
    EXPECT_EQ(printed.size(), 2u);
}

}  // namespace

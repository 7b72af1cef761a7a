// The platform's log copied into the console as it grows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/scene_tree.h"
#include "game/dev/log_tail.h"

namespace game {
namespace {

using engine::ConsoleLevel;
using engine::ConsoleLine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LogTail, CopiesEndedLinesAsTheyComeAndStartsOverOnANewLog) {
    engine::SceneTree tree;
    // The process id in the name keeps two test runs on one machine from writing to the same log.
    const auto path = std::filesystem::temp_directory_path() /
                      ("cuebound_log_tail_" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(path);
    engine::DeveloperConsole console;
    console.set_enabled(true);
    LogTail tail(console, path);
    tail.tick();  // no file yet: idle
    { std::ofstream(path) << "first [INFO] line\n  \nhalf a li"; }
    // One step just past TICK_TIME makes the tail read by its own timer, with no direct call to
    // tick().
    tree.advance(LogTail::TICK_TIME + 0.05);
    // The blank line is skipped, "half a li" waits because no newline has ended it, and "["
    // arrives escaped as "[lb]" so the console does not take it for markup.
    EXPECT_THAT(console.lines(),
                ElementsAre(ConsoleLine{ConsoleLevel::PLAIN, "first [lb]INFO] line"}));
    { std::ofstream(path, std::ios::app) << "ne\n"; }
    tail.tick();
    EXPECT_EQ(console.lines().back().text, "half a line");
    console.clear_lines();
    { std::ofstream(path, std::ios::trunc) << "new\n"; }  // shorter: a new log
    // The file is now 4 bytes where 33 had been read, so reading restarts at its beginning.
    tail.tick();
    EXPECT_THAT(console.lines(), ElementsAre(ConsoleLine{ConsoleLevel::PLAIN, "new"}));
    console.clear_lines();
    console.set_enabled(false);
    { std::ofstream(path, std::ios::app) << "unread\n"; }
    tail.tick();
    EXPECT_THAT(console.lines(), IsEmpty());
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace game

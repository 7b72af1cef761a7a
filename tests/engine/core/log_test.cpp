/*
 * Checks Log from the call to its two sinks, and the text helpers on their own. LogTest puts a
 * recording lambda in each sink, so a test can compare what the console got with what was printed
 * after the level filter. The tests without the fixture call helpers directly: the minimum level
 * per build, the caller text, placeholder filling and terminal colors. The settings of Log are
 * shared by the whole process, so the fixture puts them back after each of its tests.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::fill_placeholders;
using engine::Log;
using engine::LogArg;
using Level = Log::Level;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::set_console_sink([this](std::string_view line) { console.emplace_back(line); });
        Log::set_output_sink([this](std::string_view line) { printed.emplace_back(line); });
    }
    // Both sinks capture this fixture, so they must be gone before it is destroyed; the level and
    // the enabled flag would otherwise carry over into the next test.
    void TearDown() override {
        Log::set_console_sink(nullptr);
        Log::reset_output_sink();
        Log::set_min_level(Level::TRACE);
        Log::set_enabled(true);
    }
    std::vector<std::string> console;
    std::vector<std::string> printed;
};

template <class... Args>
std::string fill(std::string_view text, const Args&... args) {
    // LogArg::from turns each argument into one common type, which lets a single vector hold a mix
    // such as 12 and true.
    std::vector<LogArg> converted{LogArg::from(args)...};
    return fill_placeholders(text, converted);
}

// A scoped enum has no implicit conversion to int, so filling %d with 3 has to come from LogArg.
enum class Suit { SOLID = 3 };

}  // namespace

TEST_F(LogTest, LineCarriesTagCallerAndText) {
    // The call to warn must stay on the very next line, since the expected text is built from this
    // number.
    int line = __LINE__ + 1;
    Log::warn("Unknown ball id [%s]!", std::string("APPLE"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "[color=yellow][WARN] [/color] log_test.cpp:" + std::to_string(line) +
                              " \u2192 Unknown ball id [APPLE]!");
    EXPECT_EQ(console, printed);
}

TEST_F(LogTest, EveryLevelHasItsTag) {
    Log::trace("t");
    Log::debug("d");
    Log::info("i");
    Log::print("p");
    Log::warn("w");
    Log::error("e");
    std::vector<std::string> tags;
    for (const auto& line : printed) tags.push_back(line.substr(0, line.find(" log_test.cpp")));
    EXPECT_EQ(tags, (std::vector<std::string>{
                        "[color=gray][TRACE][/color]", "[color=cyan][DEBUG][/color]",
                        "[color=white][INFO] [/color]", "[color=white][INFO] [/color]",
                        "[color=yellow][WARN] [/color]", "[color=red][ERROR][/color]"}));
    EXPECT_EQ(Log::level_tag(static_cast<Level>(9)), "[?????]");
}

TEST_F(LogTest, ConsoleMirrorsEveryLevelButOutputIsFiltered) {
    // Both flags false give WARN, so debug stays out of the output while the console still gets
    // both lines.
    Log::set_min_level(Log::build_min_level(false, false));
    Log::debug("quiet");
    Log::error("loud");
    EXPECT_EQ(console.size(), 2u);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed[0].find("loud"), std::string::npos);

    Log::set_min_level(Level::NONE);
    Log::error("nothing printed");
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(console.size(), 3u);
}

TEST_F(LogTest, DisabledLogReachesNobody) {
    // Unlike the minimum level, this switch also cuts off the console.
    Log::set_enabled(false);
    Log::error("gone %d", 1);
    EXPECT_TRUE(console.empty());
    EXPECT_TRUE(printed.empty());
}

TEST_F(LogTest, MissingConsoleOrOutputLeavesTheOther) {
    Log::set_console_sink(nullptr);
    Log::info("only printed");
    EXPECT_EQ(printed.size(), 1u);

    // A platform with no output (iOS): the console still mirrors.
    Log::set_console_sink([this](std::string_view line) { console.emplace_back(line); });
    Log::set_output_sink(nullptr);
    Log::info("only mirrored");
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(LogTest, MessageWithoutArgumentsIsUnchanged) {
    // With no arguments even %% keeps both signs; with one, as in "%d%%" and 50, it becomes a
    // single sign.
    Log::info("100% sure, %d%% and %s stay");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].ends_with("\u2192 100% sure, %d%% and %s stay"));
}

TEST(LogBuild, MinimumLevelPerBuild) {
    EXPECT_EQ(Log::build_min_level(true, false), Level::TRACE);
    EXPECT_EQ(Log::build_min_level(false, true), Level::TRACE);
    EXPECT_EQ(Log::build_min_level(false, false), Level::WARN);
}

TEST(LogCaller, FileWithoutFolder) {
    auto here = std::source_location::current();
    EXPECT_EQ(Log::caller_text(here), "log_test.cpp:" + std::to_string(here.line()));
    EXPECT_EQ(Log::caller_text(std::source_location{}), "???:0");
}

TEST(LogPlaceholders, FillTypeSafely) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // The rows cover the uneven cases: 3.9 under %d is cut toward zero, 1e300 fits no integer and
    // prints with an exponent, a placeholder without an argument stays, and spare arguments are
    // appended after spaces. Precision counts characters, so %.2s keeps two of two bytes each.
    // Text put in is not scanned again, so an argument "%d %s" survives.
    for (auto [got, expected] : std::vector<Case>{
             {fill("%d balls", 7), "7 balls"},
             {fill("%.2f", 3.14159), "3.14"},
             {fill("%f", 1.5f), "1.500000"},
             {fill("[%5s]", "ab"), "[   ab]"},
             {fill("[%-5s]", "ab"), "[ab   ]"},
             {fill("%05d|%+d|% d", 42, 3, 4), "00042|+3| 4"},
             {fill("%x %X %o", 255, 255, 8), "ff FF 10"},
             {fill("%x", -255), "-ff"},
             {fill("%u", 40000000000ull), "40000000000"},
             {fill("%s", 1.5), "1.5"},
             {fill("%s/%s", 12, true), "12/true"},
             {fill("%d", 3.9), "3"},
             {fill("%d", -3.9), "-3"},
             {fill("%d", std::nan("")), "nan"},
             {fill("%d", 1e300), "1e+300"},
             {fill("%d and %f", "abc", "def"), "abc and def"},
             {fill("%c%c", 65, "\xc3\xa9x"), "A\xc3\xa9"},
             {fill("%c", 0x110000), "\xef\xbf\xbd"},
             {fill("%.2s", "\xc3\xa9\xc3\xa9\xc3\xa9"), "\xc3\xa9\xc3\xa9"},
             {fill("%d%%", 50), "50%"},
             {fill("%s %s", "one"), "one %s"},
             {fill("%s", "one", 2, 3.5), "one 2 3.5"},
             {fill("%q %s", "x"), "%q x"},
             {fill("trailing %", 1), "trailing % 1"},
             {fill("%s", std::string("%d %s")), "%d %s"},
             {fill("%s", static_cast<const char*>(nullptr)), "(null)"},
             {fill("%d", Suit::SOLID), "3"},
             {fill("%s", std::vector<int>{1, 2}), "[1, 2]"},
             {fill("%s", 'x'), "x"},
             {fill("%d", static_cast<uint8_t>(200)), "200"},
         }) {
        EXPECT_EQ(got, expected);
    }
}

TEST(LogTerminal, OnlyTheLeadingTagIsRendered) {
    std::string line = "[color=red][ERROR][/color] a.cpp:1 \u2192 [color=red]x[/color]";
    EXPECT_EQ(Log::render_for_terminal(line, false), "[ERROR] a.cpp:1 \u2192 [color=red]x[/color]");
    EXPECT_EQ(Log::render_for_terminal(line, true),
              "\x1b[31m[ERROR]\x1b[0m a.cpp:1 \u2192 [color=red]x[/color]");
    // A tag without color markup passes through unchanged even with color on.
    EXPECT_EQ(Log::render_for_terminal("[?????] a.cpp:1 \u2192 x", true),
              "[?????] a.cpp:1 \u2192 x");
}

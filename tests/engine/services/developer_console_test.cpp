/*
 * Feeds text lines to DeveloperConsole and checks what reaches the handlers, what is written as
 * output and what completion offers. The fixture registers five commands whose handlers append
 * their parsed arguments to a shared list, so a test can tell both that a command ran and with
 * which values. Refused lines must leave that list empty and write one error instead. The last
 * test uses a bare console to follow its signals, its enabled and open states and its line limit.
 */
#include "engine/services/developer_console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::ConsoleArg;
using engine::ConsoleArgs;
using engine::ConsoleLevel;
using engine::ConsoleLine;
using engine::DeveloperConsole;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A console with the shapes of the game's commands, recording what each handler received.
class ConsoleTest : public ::testing::Test {
protected:
    DeveloperConsole console;
    // One entry per handler run, in order of execution, with the arguments as the handler read
    // them.
    std::vector<std::string> calls;

    void SetUp() override {
        // level has a default, so it may be left out: "spawn egg" is recorded as "spawn egg 1".
        ASSERT_TRUE(console.register_command(
            "spawn", {ConsoleArg::text("id"), ConsoleArg::integer("level", 1)},
            [this](const ConsoleArgs& a) {
                calls.push_back("spawn " + a.get_string(0) + " " + std::to_string(a.get_int(1)));
            }));
        ASSERT_TRUE(console.register_command(
            "reset_rotation", {ConsoleArg::real("amount", 0.0)},
            [this](const ConsoleArgs& a) { calls.push_back(std::to_string(a.get_float(0))); }));
        ASSERT_TRUE(console.register_command(
            "debug_flag", {ConsoleArg::boolean("on")},
            [this](const ConsoleArgs& a) { calls.push_back(a.get_bool(0) ? "on" : "off"); }));
        ASSERT_TRUE(console.register_command(
            "score", {ConsoleArg::integer("value")},
            [this](const ConsoleArgs& a) { calls.push_back(std::to_string(a.get_int(0))); }));
        ASSERT_TRUE(console.register_command(
            "win", {ConsoleArg::text("what")},
            [this](const ConsoleArgs& a) { calls.push_back("win " + a.get_string(0)); }));
        // The source is out of order and names apple twice on purpose; the completion test expects
        // a sorted list without the duplicate.
        ASSERT_TRUE(console.add_completion("spawn", 0, [] {
            return std::vector<std::string>{"apple", "eight_ball", "egg", "apple"};
        }));
        ASSERT_TRUE(console.add_completion("win", 0, [] {
            return std::vector<std::string>{"game", "round"};
        }));
    }
};

}  // namespace

TEST_F(ConsoleTest, ParsesTypedArgumentsAndFillsDefaults) {
    EXPECT_TRUE(console.execute("spawn apple 3"));
    // Spaces around the line are dropped and a tab separates arguments like a space does. The
    // argument keeps its case, so EGG arrives as typed.
    EXPECT_TRUE(console.execute("  spawn\tEGG  "));
    // Quotes keep the space inside one argument, which leaves -2 to be read as the level.
    EXPECT_TRUE(console.execute("spawn \"two words\" -2"));
    EXPECT_TRUE(console.execute("reset_rotation"));
    // Exponents are accepted: 1.5e1 is 15, and std::to_string prints it with six decimals.
    EXPECT_TRUE(console.execute("reset_rotation 1.5e1"));
    EXPECT_TRUE(console.execute("debug_flag TRUE"));
    EXPECT_TRUE(console.execute("debug_flag 0"));
    // 9000000000 does not fit in 32 bits, so integers have to be carried wider than that from
    // parsing to get_int. One leading plus sign is allowed; two are refused in the next test.
    EXPECT_TRUE(console.execute("score +9000000000"));
    // After C++ unescaping the console sees win "say \"hi\"": inside quotes, a backslash before a
    // quote makes it part of the text.
    EXPECT_TRUE(console.execute("win \"say \\\"hi\\\"\""));
    EXPECT_THAT(calls, ElementsAre("spawn apple 3", "spawn EGG 1", "spawn two words -2", "0.000000",
                                   "15.000000", "on", "off", "9000000000", "win say \"hi\""));
    EXPECT_THAT(console.lines(), IsEmpty());  // handlers wrote nothing, the console neither
}

TEST_F(ConsoleTest, RefusesBadLinesWithAClearErrorAndRunsNothing) {
    // message is matched as a substring, so a row may give only the part of the error that matters
    // to it.
    struct Case {
        const char* line;
        const char* message;
    };
    // The rows cover a wrong name, missing and surplus arguments, and values of the wrong type.
    // The twenty-digit level exceeds 64 bits and is refused, not clamped to the largest value. nan
    // and inf are refused too, although common number parsers accept them.
    for (auto [line, message] : std::vector<Case>{
             {"spwan apple", "Unknown command: spwan"},
             {"spawn", "spawn: missing argument id; usage: spawn <id:text> [level:int=1]"},
             {"spawn apple three", "spawn: level must be a whole number, got 'three'"},
             {"spawn apple 2.5", "level must be a whole number"},
             {"spawn apple 99999999999999999999", "level must be a whole number"},
             {"spawn apple 1 2", "spawn: takes at most 2 argument(s), got 3"},
             {"reset_rotation abc", "amount must be a number, got 'abc'"},
             {"reset_rotation nan", "amount must be a number"},
             {"reset_rotation inf", "amount must be a number"},
             {"debug_flag maybe", "debug_flag: on must be true or false, got 'maybe'"},
             {"score", "score: missing argument value"},
             {"score 1x", "value must be a whole number, got '1x'"},
             {"score ++1", "value must be a whole number"},
             {"win \"open", "Unterminated quote"}}) {
        // Clearing before each line makes lines()[0] the error of this line and lets the size
        // check prove that exactly one was written.
        console.clear_lines();
        EXPECT_FALSE(console.execute(line)) << line;
        ASSERT_EQ(console.lines().size(), 1u) << line;
        EXPECT_EQ(console.lines()[0].level, ConsoleLevel::ERROR) << line;
        EXPECT_THAT(console.lines()[0].text, HasSubstr(message)) << line;
    }
    // Checked after the whole table, so no handler ran for any of the rows, not even with the
    // arguments that were valid.
    EXPECT_THAT(calls, IsEmpty());
    // A blank line returns false as well. It is kept out of the table, whose rows each demand an
    // error line.
    EXPECT_FALSE(console.execute("   "));
}

TEST_F(ConsoleTest, CompletesCommandsAndArgumentsByPrefix) {
    // Names come back in alphabetical order, not in the order SetUp registered them, where spawn
    // was first.
    EXPECT_THAT(console.complete(""),
                ElementsAre("debug_flag", "reset_rotation", "score", "spawn", "win"));
    EXPECT_THAT(console.complete("s"), ElementsAre("score", "spawn"));
    // The prefix matches without regard to case, and the result is spelled as registered.
    EXPECT_THAT(console.complete("SP"), ElementsAre("spawn"));
    // The trailing space ends the command name, so completion moves on to argument 0 with an empty
    // prefix and offers every candidate. egg sorts before eight_ball because g comes before i.
    EXPECT_THAT(console.complete("spawn "), ElementsAre("apple", "egg", "eight_ball"));
    EXPECT_THAT(console.complete("spawn E"), ElementsAre("egg", "eight_ball"));
    EXPECT_THAT(console.complete("spawn eg"), ElementsAre("egg"));
    EXPECT_THAT(console.complete("win r"), ElementsAre("round"));
    EXPECT_THAT(console.complete("spawn apple "), IsEmpty());  // level has no source
    // This asks for a third argument, which spawn does not have; the answer is an empty list.
    EXPECT_THAT(console.complete("spawn apple 1 "), IsEmpty());
    EXPECT_THAT(console.complete("nope "), IsEmpty());
}

TEST_F(ConsoleTest, RegistrationRefusesBadDeclarations) {
    // A valid handler, so that each refusal below that uses it comes from the name or the argument
    // list.
    auto noop = [](const ConsoleArgs&) {};
    EXPECT_FALSE(console.register_command("spawn", {}, noop));  // taken
    EXPECT_FALSE(console.register_command("", {}, noop));
    EXPECT_FALSE(console.register_command("two words", {}, noop));
    EXPECT_FALSE(console.register_command("x", {}, nullptr));
    // Here a required argument follows an optional one. Arguments are filled by position, so a
    // could never be left out while b is given.
    EXPECT_FALSE(console.register_command(
        "gap", {ConsoleArg::integer("a", 1), ConsoleArg::integer("b")}, noop));
    // The default 1.5 does not match the declared INT type.
    EXPECT_FALSE(console.register_command("typo", {{"a", engine::ConsoleArgType::INT, 1.5}}, noop));
    // spawn has arguments 0 and 1, so index 2 is just past the end.
    EXPECT_FALSE(console.add_completion("spawn", 2, [] { return std::vector<std::string>{}; }));
    EXPECT_FALSE(console.add_completion("nope", 0, [] { return std::vector<std::string>{}; }));
    // A refused registration leaves no trace: gap does not exist, and spawn still has its two
    // arguments after the attempt to register it again with none.
    EXPECT_FALSE(console.has_command("gap"));
    EXPECT_EQ(console.command("spawn")->usage(), "spawn <id:text> [level:int=1]");
}

TEST(DeveloperConsole, OutputLinesAndOpeningFollowTheEnabledState) {
    DeveloperConsole console;
    std::vector<ConsoleLine> seen;
    std::vector<bool> opened;
    console.line_added.connect_static([&](const ConsoleLine& l) { seen.push_back(l); });
    console.open_changed.connect_static([&](bool o) { opened.push_back(o); });

    // Output is recorded and signalled although the console has not been enabled yet; only opening
    // depends on that state.
    console.info("Score set to 5");
    console.warn("careful");
    console.error("Unknown ball id: X");
    console.print_plain("[lb]log line");
    EXPECT_EQ(seen, (std::vector<ConsoleLine>{{ConsoleLevel::INFO, "Score set to 5"},
                                              {ConsoleLevel::WARNING, "careful"},
                                              {ConsoleLevel::ERROR, "Unknown ball id: X"},
                                              {ConsoleLevel::PLAIN, "[lb]log line"}}));

    EXPECT_FALSE(console.open());  // disabled by default
    EXPECT_FALSE(console.is_open());
    console.set_enabled(true);
    EXPECT_TRUE(console.open());
    // Opening an open console succeeds but signals nothing, which is why opened holds a single
    // true below.
    EXPECT_TRUE(console.open());
    EXPECT_TRUE(console.is_open());
    // Disabling also closes the console and signals it, giving the false in opened.
    console.set_enabled(false);
    EXPECT_FALSE(console.is_open());
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));

    // Together with the four lines above, MAX_LINES + 9 lines have been written by now, and the
    // list still holds only MAX_LINES.
    for (std::size_t i = 0; i < DeveloperConsole::MAX_LINES + 5; ++i) console.print_plain("x");
    EXPECT_EQ(console.lines().size(), DeveloperConsole::MAX_LINES);
}

/*
 * Feeds argument lists to CommandLine::parse and checks what a caller relies on: the fields it
 * fills, the refusal of bad input with a message, and what draws() concludes from the parsed
 * flags. The result of a parse tests false on failure, and the reason goes into the string passed
 * in beside the arguments.
 */
#include "game/app/command_line.h"

#include <gtest/gtest.h>

using game::CommandLine;

TEST(CommandLine, ParsesTheDocumentedOptions) {
    std::string error;
    auto cl = CommandLine::parse(
        {"--headless", "--size", "800x600", "--frames", "30", "--screenshot", "out.png", "--seed",
         "-12", "--rounds", "3", "--autoplay", "--report", "--deck", "1_CLASSIC", "--content",
         "share/game", "--exec", " spawn 3-ball 2;money 50 ;; "},
        error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->width, 800);
    EXPECT_EQ(cl->height, 600);
    EXPECT_EQ(cl->frames, 30);
    EXPECT_EQ(cl->screenshot, "out.png");
    // The seed stays text, and a value that starts with a dash is still taken as the value of
    // --seed.
    EXPECT_EQ(cl->seed, "-12");
    EXPECT_EQ(cl->rounds, 3);
    EXPECT_TRUE(cl->autoplay && cl->report);
    EXPECT_EQ(cl->deck, "1_CLASSIC");
    EXPECT_EQ(cl->content, "share/game");
    // Commands are split at semicolons, stripped of outer spaces and dropped when empty, so the
    // four pieces of the argument leave two.
    EXPECT_EQ(cl->exec, (std::vector<std::string>{"spawn 3-ball 2", "money 50"}));
}

TEST(CommandLine, RefusesBadArgumentsWithAMessage) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--size", "800"},
                                                                  {"--size", "0x5"},
                                                                  {"--frames", "-1"},
                                                                  {"--frames", "ten"},
                                                                  {"--frames"},
                                                                  {"--rounds", "0"},
                                                                  {"--user-dir", ""},
                                                                  {"--content", ""},
                                                                  {"--screenshot", ""},
                                                                  {"--exec"},
                                                                  {"--bogus"}}) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(CommandLine::parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, OnlyAHeadlessBotRunWithoutAScreenshotDrawsNothing) {
    struct Case {
        std::vector<std::string> args;
        bool draws;
    };
    // The cases after the first add a screenshot or leave out --headless, --autoplay or both, and
    // each of these is enough to make the run draw.
    for (const Case& c :
         std::vector<Case>{{{"--headless", "--autoplay"}, false},
                           {{"--headless", "--autoplay", "--screenshot", "a.png"}, true},
                           {{"--headless", "--frames", "5"}, true},
                           {{"--autoplay"}, true},
                           {{}, true}}) {
        std::string error;
        auto cl = CommandLine::parse(c.args, error);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->draws(), c.draws) << testing::PrintToString(c.args);
    }
}

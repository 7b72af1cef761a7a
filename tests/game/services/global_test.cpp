/*
 * Runs Global together with the other services, started over the real content, and checks what
 * depends on them: placeholder items, seasons, log level, seeds, the daily build and the frame
 * clock. Build flags and the clock must be set before start(), which reads them. Clock, Log and
 * Random are shared by the whole process, so the tests that swap the clock or lower the log level
 * set them again at the end.
 */
#include "game/services/global.h"
#include "game/app/services.h"
#include "game/ui/floating_ui.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/text_hash.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace game;
using testing::ElementsAre;

namespace {

// The game's services over the game's own content, on a fresh scene tree.
struct GameServices : testing::Test {
    GameServices() {
        // The flag is set before start(), so that starting already runs with it off.
        services.global->IS_DEBUG_BUILD = false;
        services.start();
    }
    Global& global() { return *services.global; }
    // services is declared before tree and is therefore destroyed after it, so nodes in the tree
    // go away while Global still exists.
    Services services;
    engine::SceneTree tree;
};

}  // namespace

TEST_F(GameServices, StartLoadsNumberBallsAndPlaceholders) {
    // ASSERT guards the [0] below, which would be undefined on an empty list.
    ASSERT_EQ(global().number_balls().size(), 9u);
    EXPECT_EQ(global().number_balls()[0]->id, "1-BALL");
    // The argument is the number on the ball and not an index: 8 gives the 8-BALL, and 9, past the
    // last number, gives the OVERFLOW-BALL.
    EXPECT_EQ(global().get_upgraded_number_ball(8)->id, "8-BALL");
    EXPECT_EQ(global().get_upgraded_number_ball(9)->id, "OVERFLOW-BALL");
    EXPECT_EQ(global().locked_ball_item()->data->id, "LOCKED");
    EXPECT_EQ(global().locked_cube_item()->data->id, "LOCKED-CUBE");
    EXPECT_EQ(global().locked_passive_item()->data->id, "LOCKED-PASSIVE");
    EXPECT_EQ(&Global::get(), &global());
    EXPECT_EQ(&BallDatabase::get(), services.ball_database.get());
}

TEST(GlobalSeasons, FollowTheLocalMonthAndPlaytestBuilds) {
    auto clock = std::make_shared<engine::FixedClock>();
    engine::Clock::set(clock);
    struct Case {
        int month;
        bool playtest, halloween, christmas;
    };
    for (auto [month, playtest, halloween, christmas] : std::vector<Case>{{10, false, true, false},
                                                                          {12, false, false, true},
                                                                          {5, false, false, false},
                                                                          {5, true, true, true}}) {
        // The 15th is far enough from both ends of the month that no local time zone can shift the
        // date into another one.
        clock->set_unix_time(engine::unix_time_from_date_time({2024, month, 15}));
        // Each case gets fresh services, started after the clock and the flag are set. A playtest
        // build turns on both seasons even in May, and the seasonal set is then CHRISTMAS.
        Services services;
        services.global->IS_PLAYTEST_BUILD = playtest;
        services.start();
        EXPECT_EQ(services.global->is_halloween(), halloween) << month;
        EXPECT_EQ(services.global->is_christmas(), christmas) << month;
        EXPECT_EQ(services.global->get_seasonal_set(), christmas ? "CHRISTMAS" : "");
    }
    engine::Clock::set(nullptr);
}

TEST(GlobalLog, AnInternalBuildPrintsEveryLevelOnceGlobalStarts) {
    using Level = engine::Log::Level;
    for (bool internal : {true, false}) {
        // The minimum level is shared, so it has to be lowered again on each pass. Otherwise the
        // TRACE left by the internal pass would still be there for the second one.
        engine::Log::set_min_level(Level::WARN);  // what a release build starts with
        Services services;
        services.global->IS_INTERNAL_BUILD = internal;
        services.start();
        EXPECT_EQ(engine::Log::min_level(), internal ? Level::TRACE : Level::WARN) << internal;
    }
    engine::Log::set_min_level(Level::TRACE);
}

TEST_F(GameServices, SetSeedTextReseedsAndShowsTheSeed) {
    global().set_seeded(true);
    auto& display = tree.root().add_child<FloatingUI>();
    EXPECT_EQ(display.seed_label, "idk");  // shown as it registers
    global().set_seed_text("1234");
    EXPECT_EQ(global().seed(), 1234);
    EXPECT_EQ(global().seed_text(), "1234");
    // This must be the first draw after set_seed_text. Seeding by hand with 1234 and drawing again
    // has to give the same number, which shows that the text reseeded the shared generator.
    uint32_t next = engine::Random::shared().randi();
    engine::Random::shared().seed(1234);
    EXPECT_EQ(engine::Random::shared().randi(), next);
    EXPECT_EQ(display.seed_label, "1234");
    EXPECT_TRUE(display.seed_badge_visible);
}

TEST_F(GameServices, SpecialSeedTextPicksDeckAndDifficulty) {
    global().chosen_deck = services.ball_database->get_deck_by_id("3_TECH");
    global().chosen_difficulty = services.ball_database->get_difficulty_by_id("diff_1");
    // The match is exact in case: with a capital letter the text is an ordinary seed and leaves
    // the chosen deck alone.
    global().set_seed_text("Zorvel");
    EXPECT_EQ(global().chosen_deck->id, "3_TECH");
    global().set_seed_text("zorvel");
    EXPECT_EQ(global().chosen_deck->id, "1_CLASSIC");
    EXPECT_EQ(global().chosen_difficulty->id, "diff_4");
    // The hash is widened to int64_t before the addition, so the sum is made in 64 bits.
    EXPECT_EQ(global().seed(), int64_t{engine::hash_text("zorvel")} + 69);
}

TEST_F(GameServices, RandomSeedsComeFromTheClockSecond) {
    auto clock = std::make_shared<engine::FixedClock>(1'700'000'000);
    engine::Clock::set(clock);
    global().generate_random_seed();
    int64_t first = global().seed();
    EXPECT_GE(first, 0);
    EXPECT_EQ(global().seed_text(), std::to_string(first));
    global().generate_random_seed();
    EXPECT_EQ(global().seed(), first);  // same second
    // One second is the smallest step that matters: within the same second the seed repeats, and
    // after it the seed must differ.
    clock->advance(1);
    global().generate_random_seed();
    EXPECT_NE(global().seed(), first);
    engine::Clock::set(nullptr);
}

TEST_F(GameServices, DailyBuildRepeatsForASeed) {
    auto first = global().build_from_seed(20240501);
    ASSERT_EQ(first.size(), 3u);
    auto again = global().build_from_seed(20240501);
    // The builds are compared place by place, so the order of the three balls has to repeat as
    // well.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i]->id, again[i]->id);
        EXPECT_EQ(first[i]->rarity, RARITY::COMMON);
    }
    // The sets depend on the seed alone, so asking again with the same seed yields the ones the
    // build drew from.
    auto sets = services.ball_database->get_random_sets_from_seed(20240501);
    for (const auto& ball : first)
        EXPECT_TRUE(std::find(sets.begin(), sets.end(), ball->from_set) != sets.end());
}

TEST_F(GameServices, RequiredScoresByDifficultyId) {
    // diff_4 asks 25 % more; the daily's thresholds follow its requirement.
    EXPECT_EQ(global().get_required_score_from_diff_id(9, "diff_4"), 125);
    // An unknown difficulty id adds no percentage, which leaves the plain 10 * 10 for level 9.
    EXPECT_EQ(global().get_required_score_from_diff_id(9, "no_such_diff"), 100);
    game::CueResource cue;
    cue.score_requirement_modifier = 10;
    EXPECT_EQ(global().get_required_score_from_diff_id(9, "diff_4", &cue), 137);
    auto required = global().get_required_score_from_diff_id(5, "diff_3");
    // The thresholds start from the requirement with the difficulty already included. Reaching it
    // exactly earns medal 3, and the diamond score is the last threshold, twice the requirement.
    EXPECT_THAT(global().get_daily_thresholds_from_diff_id(5, "diff_3"),
                ElementsAre(std::llround(required * 0.25), std::llround(required * 0.5), required,
                            required * 2));
    EXPECT_EQ(global().get_medal_from_score(required, 5, "diff_3"), 3);
    EXPECT_EQ(global().get_daily_diamond_required_score(5, "diff_3"), required * 2);
}

TEST_F(GameServices, EveryFrameTheHoverFollowsItsObjectAndTheClockAdvancesWhilePaused) {
    std::vector<std::string> moved;
    global().hover.selection_moved.connect_static(
        [&](engine::Node& object) { moved.push_back(object.name()); });
    auto& a = tree.root().add_child<engine::Node>("a");
    global().hover.set_hovered_item(a, std::make_shared<BallItem>());
    // Hovering may itself report a move, so the list is emptied here and what remains comes from
    // the single frame below.
    moved.clear();
    tree.set_paused(true);
    tree.step_frames(1);
    EXPECT_THAT(moved, ElementsAre("a"));
    EXPECT_NEAR(global().global_t(), 1.0 / 60.0, 1e-9);
    // One frame advances the time by 1/60 s, and the sine runs at four times that time, hence
    // 4/60.
    EXPECT_NEAR(global().global_sin(), std::sin(4.0 / 60.0), 1e-9);
}

TEST(ColorsPresets, ByPresetAndFallback) {
    Colors colors;
    EXPECT_EQ(colors.get_color(Colors::PRESETS::POSITIVE).to_hex(), "#45a75c");
    EXPECT_EQ(colors.get_color(7).to_hex(), "#5a6560");
    // A number without a preset falls back to white, while 7 still has a colour of its own.
    EXPECT_EQ(colors.get_color(42), engine::Color::white());
}

/*
 * Checks that the run's counters survive a save and a load, and that seen items are tallied by id.
 * The first test writes one object into a RunState and reads it into a fresh one, so a value can
 * arrive only through the saved state.
 */
#include "game/run/run_counters.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RunCounters, TheSavedCountersComeBackAsTheyWereWritten) {
    RunCounters played;
    played.level_number = 4;
    played.rounds_played = 7;
    played.winstreak = 2;
    played.game_time = 321.5;
    played.run_id = "run-a";
    played.daily_play_type = 1;
    played.cursed_balls_rerolls = 3;
    played.ach_data_planted_flowers_count = 5;
    played.ach_data_scrap_upgraded_count = 6;
    played.money_earned = 99;  // not saved

    RunState state;
    played.write_into(state);
    RunCounters continued;
    continued.take_from(state);
    EXPECT_EQ(continued.level_number, 4);
    EXPECT_EQ(continued.rounds_played, 7);
    EXPECT_EQ(continued.winstreak, 2);
    EXPECT_DOUBLE_EQ(continued.game_time, 321.5);
    EXPECT_EQ(continued.run_id, "run-a");
    EXPECT_EQ(continued.daily_play_type, 1);
    EXPECT_EQ(continued.cursed_balls_rerolls, 3);
    EXPECT_EQ(continued.ach_data_planted_flowers_count, 5);
    EXPECT_EQ(continued.ach_data_scrap_upgraded_count, 6);
    EXPECT_EQ(continued.money_earned, 0);

    // An empty id in the state is replaced with a new one of 36 characters, the length of a UUID
    // in text form.
    state.run_id.clear();
    continued.take_from(state);
    EXPECT_EQ(continued.run_id.size(), 36u);
}

TEST(RunCounters, SeenItemsCountEveryIdInTheOrderFirstSeen) {
    auto definition = [](const std::string& id) {
        auto made = std::make_shared<BallResource>();
        made->id = id;
        return made;
    };
    BallItem mixed;
    mixed.data = definition("APPLE");
    mixed.mixed_data = definition("1-BALL");
    BallItem copy;
    copy.data = definition("APPLE");
    copy.copy_id = "SAND";

    RunCounters counters;
    counters.track_ball_seen(mixed);
    counters.track_ball_seen(copy);
    counters.track_ball_seen(mixed);
    // The mixed item, tracked twice, adds to both its ids each time. The copy counts as SAND and
    // not as APPLE, or APPLE would stand at 3. The order is first seen, not alphabetical.
    EXPECT_EQ(RunCounters::joined(counters.ball_seen_counts), "APPLE:2,1-BALL:2,SAND:1");
    EXPECT_TRUE(counters.ball_picked_counts.empty());
    EXPECT_EQ(RunCounters::joined({}), "");
}

}  // namespace
}  // namespace game

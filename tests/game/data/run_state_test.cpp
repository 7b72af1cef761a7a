/*
 * Exercises RunState::sanitize, which repairs a run state in place, returns how many repairs it
 * made and logs them. Its argument is the upper limit for hp. The tests cover a good state that
 * must pass untouched, numbers outside their ranges, and lists that are too long or hold broken
 * items.
 */
#include "game/data/run_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/support/content_folder.h"

namespace game {
namespace {

BallItemPtr item_with_definition() {
    auto definition = std::make_shared<BallResource>();
    definition->id = "APPLE";
    auto item = std::make_shared<BallItem>();
    item->data = definition;
    return item;
}

TEST(RunStateSanitize, AWellFormedStateIsLeftAlone) {
    RunState state;
    state.level_number = 4;
    state.rounds_played = 6;
    state.winstreak = 2;
    state.money = 30;
    state.hp = 2;
    // Null entries are empty slots, which a build may have, so they count as well formed.
    state.current_build.assign(RunState::MAX_BUILD_ENTRIES, nullptr);
    state.current_build[0] = item_with_definition();
    testing_support::LogCapture log;
    EXPECT_EQ(state.sanitize(3), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(state.current_build.size(), RunState::MAX_BUILD_ENTRIES);
}

TEST(RunStateSanitize, NumbersOutOfRangeAreClampedWithALogLine) {
    RunState state;
    state.level_number = -3;
    state.rounds_played = -1;
    state.winstreak = 5;  // more than the rounds played
    state.game_time = NAN;
    state.cursed_balls_rerolls = -2;
    state.money = -10;
    state.hp = 0;
    state.snack_tickets = 100000;
    testing_support::LogCapture log;
    // Eight fields were set out of range above and each counts once.
    EXPECT_EQ(state.sanitize(3), 8);
    EXPECT_EQ(state.level_number, 0);
    EXPECT_EQ(state.rounds_played, 0);
    // The limit is the repaired number of rounds: -1 becomes 0 first, then 5 is cut to 0. Checked
    // the other way round, the streak could end up at -1.
    EXPECT_EQ(state.winstreak, 0);
    // NAN compares false with any bound, so a plain range check would let it through.
    EXPECT_EQ(state.game_time, 0.0);
    EXPECT_EQ(state.cursed_balls_rerolls, 0);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.hp, 1);
    EXPECT_EQ(state.snack_tickets, RunState::MAX_TICKETS);
    EXPECT_TRUE(log.any_contains("level_number"));

    state.hp = 9;
    state.sanitize(4);
    EXPECT_EQ(state.hp, 4);
}

TEST(RunStateSanitize, BrokenItemsAndOverlongListsAreDropped) {
    RunState state;
    state.current_build.assign(20, nullptr);
    state.current_build[3] = std::make_shared<BallItem>();  // no definition
    state.current_build[5] = item_with_definition();
    state.current_build[5]->level = 0;
    // All six entries share one item; what is wrong here is the length alone.
    state.current_passives.assign(6, item_with_definition());
    state.current_cubes = {nullptr, item_with_definition()};
    state.sanitize(3);
    EXPECT_EQ(state.current_build.size(), RunState::MAX_KEPT_BUILD_ENTRIES);
    // A broken item leaves an empty slot behind instead of closing the gap, so the item at index 5
    // stays at 5.
    EXPECT_EQ(state.current_build[3], nullptr);
    EXPECT_EQ(state.current_build[5]->level, 1);
    EXPECT_EQ(state.current_passives.size(), RunState::MAX_PASSIVE_ENTRIES);
    EXPECT_EQ(state.current_cubes.size(), 1u);  // cubes have no empty slots
}

}  // namespace
}  // namespace game

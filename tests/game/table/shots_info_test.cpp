/*
 * Drives a row of shot pips through its life: a reset builds the row from a level and a modifier,
 * then shots are spent, healed, depleted and gained. The tests hold the counters and the pips
 * against each other, because both describe the same state and must change together. They also fix
 * the limits at both ends of the row and the moments when the last-shot mark appears or goes away.
 */
#include "game/table/shots_info.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/rules/round_rules.h"
#include "game/services/global.h"
#include "game/table/shot_pip.h"
#include "game/ui/tutorial_manager.h"
#include "tests/game/support/content_folder.h"

namespace game {
namespace {

struct ShotsFixture : ::testing::Test {
    engine::SceneTree tree;
    Global global;
    TutorialManager tutorials;
    // Declared after the tree because its initializer adds the node to that tree; the tree owns it
    // and this is just a reference.
    ShotsInfo& shots = tree.root().add_child<ShotsInfo>(nullptr);

    // Counts marks over the whole row, so a mark left behind on an earlier pip shows up too.
    int marked() const {
        int n = 0;
        for (const ShotPip* pip : shots.shot_pips) n += pip->is_last_shot ? 1 : 0;
        return n;
    }
};

TEST_F(ShotsFixture, ARowHasTheLevelsShotsWithTheModifierAndIsCentred) {
    struct Case {
        int level, modifier, pips;
    };
    // Without the modifier the levels give 5, 6 and 9 shots.
    for (auto [level, modifier, pips] : std::vector<Case>{{0, 0, 5}, {3, 1, 7}, {12, -1, 8}}) {
        shots.reset(level, modifier);
        EXPECT_EQ(shots.shots_max, pips) << level;
        EXPECT_EQ(static_cast<int>(shots.shot_pips.size()), pips) << level;
        // The holder moves left by 10 for each pip after the first, so 7 pips put it at -60.
        EXPECT_FLOAT_EQ(shots.holder_target_x, -10.0f * (pips - 1)) << level;
    }
}

TEST_F(ShotsFixture, ARoundStartsWithAtLeastOneShotAndABoundedRow) {
    testing_support::LogCapture log;
    struct Case {
        int modifier, pips;
    };
    // At level 0 a modifier of -5 leaves exactly zero shots, which is raised to 1. INT32_MAX plus
    // 5 would overflow a 32-bit sum, so the limit has to apply before or without such an addition.
    for (auto [modifier, pips] : std::vector<Case>{{-5, 1},
                                                   {-100, 1},
                                                   {INT32_MIN, 1},
                                                   {INT32_MAX, rules::MAX_STARTING_SHOTS},
                                                   {1'000'000, rules::MAX_STARTING_SHOTS}}) {
        shots.reset(0, modifier);
        EXPECT_EQ(shots.shots_max, pips) << modifier;
        EXPECT_EQ(static_cast<int>(shots.shot_pips.size()), pips) << modifier;
        // A limited row is also reported, in a message that carries the modifier.
        EXPECT_TRUE(log.any_contains(std::to_string(modifier), "it starts with")) << modifier;
    }
}

TEST_F(ShotsFixture, SpendingHealingAndTheLastShotMark) {
    shots.reset(0, 0);  // 5 shots
    for (int i = 0; i < 3; ++i) shots.spend_shot();
    EXPECT_EQ(marked(), 0);
    shots.spend_shot();
    EXPECT_EQ(shots.get_count(), 1);
    EXPECT_TRUE(shots.shot_pips.back()->is_last_shot);
    // Healing takes the count from 1 back to 2, so the mark must go. Pips are spent from the front
    // and healed in reverse, so index 3, the fourth spent, is the one restored.
    shots.heal_shot();
    EXPECT_EQ(marked(), 0);
    EXPECT_FALSE(shots.shot_pips[3]->spent);

    shots.deplete();  // never marks
    EXPECT_FALSE(shots.has_shots());
    EXPECT_EQ(marked(), 0);
    shots.spend_shot();  // nothing left: nothing happens
    EXPECT_EQ(shots.get_count_spent(), 5);

    shots.reset(0, 0);
    shots.heal_shot();  // nothing spent: nothing happens
    EXPECT_EQ(shots.get_count(), 5);
}

TEST_F(ShotsFixture, GainingShotsStopsAtTwentyAndTheNewPipCanBeTheLastShot) {
    shots.reset(9, rules::MAX_SHOTS_POSSIBLE - 9 - 1);  // 19 pips
    shots.deplete();
    shots.gain_shot();
    ASSERT_EQ(shots.shots_max, 20);
    EXPECT_FALSE(shots.shot_pips.back()->spent);
    // With the first 19 depleted, the gained pip is the one shot left, so gaining has to update
    // the mark just as spending does.
    EXPECT_TRUE(shots.shot_pips.back()->is_last_shot);
    shots.gain_shot();
    EXPECT_EQ(shots.shots_max, 20);
    EXPECT_EQ(shots.shot_pips.size(), 20u);
}

TEST_F(ShotsFixture, TheLastShotHintWaitsForTheSecondRoundPlayed) {
    shots.reset(0, 0);
    for (int i = 0; i < 4; ++i) shots.spend_shot();
    // Gives a hint that is delayed or waits for a frame the time to show up before the check.
    tree.advance(0.2);
    EXPECT_TRUE(shots.shot_pips.back()->is_last_shot);
    EXPECT_TRUE(tutorials.is_free());  // no game yet: no round has been played
}

}  // namespace
}  // namespace game

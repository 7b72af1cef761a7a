/*
 * Runs the table demo in a bare scene tree for sixty frames, then reads back the living balls, the
 * labels, the shot and graveyard counts and the ball positions. The services are declared before
 * the tree, so they are built first and destroyed only after the tree and the demo node it owns.
 */
#include "game/dev/table_demo.h"

#include "engine/core/scene_tree.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/services/settings_manager.h"
#include "game/table/ball.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"

#include <gtest/gtest.h>

TEST(TableDemo, RacksABuildAndFillsTheDisplays) {
    game::Global global;
    game::AchievementManager achievements;
    game::SettingsManager settings;
    engine::SceneTree tree;
    auto& demo = tree.root().add_child<game::TableDemo>();
    tree.step_frames(60);
    const game::Table& table = *demo.table();
    int on_table = 0;
    for (const game::Ball* b : demo.balls()) on_table += b->is_alive() ? 1 : 0;
    EXPECT_EQ(on_table, 15);
    EXPECT_EQ(table.graveyard->pocketed_balls.size(), 3u);
    EXPECT_EQ(table.score_label, "46 / 120");
    EXPECT_EQ(table.money_label, "12€");
    EXPECT_EQ(table.shots_info->get_count(), 3);
    // Nothing was shot: the rack lies still on its spots.
    for (size_t i = 0; i < 15; ++i)
        EXPECT_LT(demo.balls()[i]->position().distance_to(table.ball_positions[i]), 1.0f) << i;
}

/*
 * Follows the popup bookkeeping of UIManager together with the scene tree's pause: opening popups
 * pauses the tree, and closing the last one lets it run again. Delays and suppression run on the
 * tree's clock, so the tests move time with advance instead of waiting.
 */
#include "game/services/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"

namespace game {
namespace {

TEST(UIManagerPopups, AnOpenPopupPausesTheTreeUntilTheLastOneCloses) {
    engine::SceneTree tree;
    UIManager ui;
    std::vector<bool> states;
    ui.popup_state_changed.connect(&ui, [&](bool open) { states.push_back(open); });

    ui.toggle_settings();
    ui.open_cube_added(nullptr);
    EXPECT_TRUE(tree.is_paused());
    ui.toggle_settings();
    EXPECT_FALSE(ui.is_settings_open());
    EXPECT_TRUE(tree.is_paused());  // the cube popup is still open
    EXPECT_TRUE(ui.close(PopupKind::CUBE_ADDED));
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(ui.close(PopupKind::CUBE_ADDED));
    // Two popups were open, yet listeners hear one true and one false: the signal marks the first
    // opening and the last closing.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    ui.open_game_over(true);
    ui.toggle_settings();
    ui.instant_close_all();
    EXPECT_FALSE(tree.is_paused());
    EXPECT_FALSE(ui.has_open_popup());
}

TEST(UIManagerPopups, TheRoundOverPopupOpensAfterItsDelayAndReportsItsButton) {
    engine::SceneTree tree;
    UIManager ui;
    std::vector<std::string> pressed;
    ui.button_pressed.connect(&ui, [&](PopupKind kind, const std::string& button) {
        if (kind == PopupKind::ROUND_OVER) pressed.push_back(button);
    });
    ui.open_round_over(true, 0.075);
    EXPECT_FALSE(ui.is_open(PopupKind::ROUND_OVER));
    tree.advance(0.1);
    ASSERT_TRUE(ui.is_open(PopupKind::ROUND_OVER));
    EXPECT_TRUE(ui.popups[0].win);
    // A popup that is not open refuses the press.
    EXPECT_FALSE(ui.press(PopupKind::GAME_OVER, "endless"));
    EXPECT_TRUE(ui.press(PopupKind::ROUND_OVER, "continue"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"continue"}));
    // The accepted press also closed the popup, which released the pause.
    EXPECT_FALSE(tree.is_paused());
}

TEST(UIManagerPopups, SuppressionRunsOnTheUnpausedClock) {
    engine::SceneTree tree;
    UIManager ui;
    ui.supress(0.5);
    tree.set_paused(true);
    EXPECT_TRUE(ui.is_suppressed());
    // The tree is paused, yet 0.6 seconds still outlast the suppression of 0.5.
    tree.advance(0.6);
    EXPECT_FALSE(ui.is_suppressed());
}

}  // namespace
}  // namespace game

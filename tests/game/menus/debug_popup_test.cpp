// The debug switches as a developer flips them: each toggle clicked sets its switch, and the
// popup opened again shows them as they stand.

#include <gtest/gtest.h>

#include "game/menus/debug_popup.h"
#include "game/services/global.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/ui_manager.h"
#include "tests/game/support/ui_fixture.h"

namespace game {
namespace {

TEST(DebugPopup, TogglesSetTheSwitchesAndShowThemWhenOpenedAgain) {
    test::UiFixture f;
    f.tree.set_physics_rate(140);  // a phone's rate: the popup returns to it, not to a fixed one
    UIManager& ui = f.ui;
    ui.open_debug();
    f.input.idle(40);
    auto& popup = static_cast<DebugPopup&>(ui.popup(PopupKind::DEBUG));
    ASSERT_TRUE(popup.is_open);
    EXPECT_EQ(popup.original_fps, 140);
    for (CustomToggle* toggle : {popup.disable_shaders, popup.lower_physics_rate,
                                 popup.disable_predictions, popup.disable_particles})
        f.click(*toggle);
    const Global& global = f.services.global;
    EXPECT_TRUE(global.debug_disable_shaders);
    EXPECT_TRUE(global.debug_disable_predictions);
    EXPECT_TRUE(global.debug_disable_particles);
    EXPECT_EQ(f.tree.physics_rate(), DebugPopup::LOWER_PHYSICS_RATE);

    ui.close(PopupKind::DEBUG);
    f.input.idle(40);
    EXPECT_TRUE(global.debug_disable_shaders);  // closing changes nothing
    ui.open_debug();
    f.input.idle(40);
    EXPECT_TRUE(popup.lower_physics_rate->active);
    EXPECT_TRUE(popup.disable_particles->active);
    f.click(*popup.lower_physics_rate);
    f.click(*popup.disable_shaders);
    EXPECT_EQ(f.tree.physics_rate(), 140);
    EXPECT_FALSE(global.debug_disable_shaders);
}

}  // namespace
}  // namespace game

// The consent popup as the player closes it: a hint that was waiting behind it comes up.

#include <gtest/gtest.h>

#include "engine/render/canvas_layer.h"
#include "game/progression/analytics_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/tutorial_popup.h"
#include "tests/game/support/ui_fixture.h"

namespace game {
namespace {

TEST(AnalyticsPopup, ClosingItShowsTheHintThatWaitedForIt) {
    test::UiFixture f;
    f.services.tutorials.enabled = true;
    f.ui.open_analytics();
    f.input.idle(40);
    ASSERT_TRUE(f.ui.is_open(PopupKind::ANALYTICS));

    // An automatic hint with nothing to wait for but the popup over it.
    TutorialHint waiting;
    waiting.id = waiting.group = waiting.text = "after-consent";
    waiting.position = {640.0f, 360.0f};
    auto& layer = f.tree.root().add_child<engine::CanvasLayer>("Scene");
    layer.add_child<TutorialPopup>(waiting);
    f.input.idle(5);
    EXPECT_TRUE(f.services.tutorials.is_free());

    f.click(*f.ui.popup(PopupKind::ANALYTICS).close_btn);
    f.input.idle(40);
    EXPECT_FALSE(f.ui.is_open(PopupKind::ANALYTICS));
    ASSERT_FALSE(f.services.tutorials.is_free());
    EXPECT_EQ(f.services.tutorials.active_popup->hint.id, "after-consent");
}

}  // namespace
}  // namespace game

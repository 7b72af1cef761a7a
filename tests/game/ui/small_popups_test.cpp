// The small pieces the screens share: the scene-change cover, the toasts and the information
// popup.

#include "tests/game/support/ui_fixture.h"

#include "game/services/analytics_manager.h"
#include "game/ui/achievement_toast_item.h"
#include "game/ui/custom_tab_container.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/info_popup.h"
#include "game/ui/overlay.h"
#include "game/ui/toast_notification.h"
#include "game/ui/toggle_selector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using test::UiFixture;
using testing::ElementsAre;

TEST(Overlay, ACoveredSceneChangeSwitchesUnderANearlyFullCover) {
    UiFixture f;
    Overlay& overlay = f.ui.overlay();
    SceneChanger& scenes = f.services.global.scenes;
    // A cover is never negative, so -1 surviving to the check would mean the factory did not run.
    float cover_at_switch = -1.0f;
    // The factory runs at the very moment the scenes switch, which makes it the place to record
    // how far the cover has closed.
    scenes.scene_factories[Scene::MENU] = [&] {
        cover_at_switch = overlay.current;
        return std::make_unique<engine::Node>("Menu");
    };
    scenes.go_to_main_menu();
    EXPECT_TRUE(overlay.is_visible());
    f.input.idle(19);
    // The expected cover is 1 - e^-1.8, about 0.835: the cover eases toward full and the switch
    // does not wait for the end of the curve.
    EXPECT_NEAR(cover_at_switch, 1.0f - std::exp(-1.8f), 0.02f);
    f.input.idle(2);
    EXPECT_TRUE(overlay.flip);  // uncovering, the other way
    f.input.idle(180);
    EXPECT_FALSE(overlay.is_visible());
}

TEST(Toasts, AchievementsUnlockedTogetherShowOneAfterAnotherEachWithItsSound) {
    UiFixture f;
    ToastNotification& toasts = f.ui.toast();
    // All three are asked for before any frame passes, so two must wait in line, their sounds with
    // them.
    for (const char* id : {"ACH_A", "ACH_B", "ACH_C"}) f.ui.show_toast(id);
    auto shown = [&] {
        // Reads the container's children directly, so a finished toast counts as gone only once it
        // has been removed. The cast relies on the container holding nothing but achievement
        // toasts.
        std::vector<std::string> ids;
        for (const auto& child : toasts.container->children())
            ids.push_back(static_cast<AchievementToastItem*>(child.get())->ach_id);
        return ids;
    };
    EXPECT_THAT(shown(), ElementsAre("ACH_A"));
    EXPECT_THAT(f.sounds, ElementsAre("achievement_popup"));
    // Its time, then the few frames it takes to shrink away.
    const int toast_frames = static_cast<int>(AchievementToastItem::DURATION * 60.0) + 15;
    f.input.idle(toast_frames);
    EXPECT_THAT(shown(), ElementsAre("ACH_B"));
    f.input.idle(toast_frames);
    EXPECT_THAT(shown(), ElementsAre("ACH_C"));
    f.input.idle(toast_frames);
    EXPECT_TRUE(shown().empty());
    // Once the line is empty the busy mark must drop too.
    EXPECT_FALSE(toasts.busy);
    EXPECT_EQ(f.sounds.size(), 3u);
}

TEST(InfoPopups, ItOpensOnItsFirstTabAndShowsOutsideNotesAsWritten) {
    UiFixture f;
    AnalyticsManager analytics;
    // The notes are set before the popup opens. The colour tags must come out as plain characters,
    // while the break tag becomes a new line.
    analytics.patchnotes = "[color=red]Faster[/color] balls[br]New cue";
    auto& info = static_cast<InfoPopup&>(f.ui.popup(PopupKind::INFO));
    f.ui.open_info();
    EXPECT_EQ(info.notes_label->get_parsed_text(), "[color=red]Faster[/color] balls\nNew cue");
    // Searching backward from position 0 can match only at the start, so this asks whether the
    // text begins with "v".
    EXPECT_EQ(info.version_label->get_parsed_text().rfind("v", 0), 0u);

    f.input.idle(30);
    f.click(*info.tab_selector->toggles()[1]);
    EXPECT_EQ(info.tab_container->current, 1);
    f.input.tap(SDLK_ESCAPE);
    f.input.idle(30);
    f.ui.open_info();
    // Closing on the second tab must not carry over, and the page and the highlighted toggle have
    // to return to the first together.
    EXPECT_EQ(info.tab_container->current, 0);
    EXPECT_TRUE(info.tab_selector->toggles()[0]->active);
}

}  // namespace
}  // namespace game

/*
 * Checks the text and the switches of the in-game overlay: a clock formatted from seconds, a seed
 * line with its badges, a label for the kind of build, and the showing and hiding of the
 * interface. A Global object holds the shared state: tests change it and read the result from the
 * displays without running a frame. It is declared before the scene tree, so the tree and the
 * displays that listen to it are destroyed first.
 */
#include "game/ui/floating_ui.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/i18n/translation_server.h"
#include "game/data/game_info.h"
#include "game/services/global.h"
#include "game/ui/top_label.h"
#include "game/ui/ui_visibility_listener.h"

namespace game {
namespace {

TEST(FloatingUIClock, ShowsHoursMinutesAndSecondsCutAt99) {
    struct Case {
        double time;
        const char* shown;
    };
    // Fractions are cut, not rounded: 3725.9 seconds gives 01:02:05, and 59.999 stays at 59. From
    // 100 hours only the hours are held at 99, and a negative time shows as zero.
    for (auto [time, shown] : std::vector<Case>{{0.0, "00:00:00"},
                                                {3600 + 120 + 5.9, "01:02:05"},
                                                {59.999, "00:00:59"},
                                                {100 * 3600.0, "99:00:00"},
                                                {-3.0, "00:00:00"}})
        EXPECT_EQ(FloatingUI::format_clock(time), shown) << time;
}

TEST(FloatingUISeed, FollowsGlobalsSeedWhileInTheTreeAndShowsTheBadges) {
    Global global;
    engine::SceneTree tree;  // the display leaves before Global goes
    global.set_seed_text("apple");
    global.set_seeded(true);
    FloatingUI& ui = tree.root().add_child<FloatingUI>();
    EXPECT_EQ(ui.seed_label, "apple");
    EXPECT_TRUE(ui.seed_badge_visible);
    EXPECT_FALSE(ui.creative_badge_visible);

    // Writes the display directly and leaves `global` alone. It is still marked as seeded, so the
    // next change of its seed text brings the seeded badge back.
    ui.show_seed("123", 123, false, true);  // a drawn seed shows no seeded badge
    EXPECT_FALSE(ui.seed_badge_visible);
    EXPECT_TRUE(ui.creative_badge_visible);

    global.set_seed_text("pear");
    EXPECT_EQ(ui.seed_label, "pear");
    EXPECT_TRUE(ui.seed_badge_visible);
    // `away` keeps the display alive after its removal, so `ui` can still be read and its signal
    // still works.
    std::unique_ptr<engine::Node> away = tree.root().remove_child(ui);
    global.set_seed_text("plum");
    EXPECT_EQ(ui.seed_label, "pear");

    int pressed = 0;
    ui.settings_button_pressed.connect(&ui, [&] { ++pressed; });
    ui.press_settings_button();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using engine::tr;

TEST(TopLabelText, NamesTheBuildKindInOrderThenTheVersion) {
    Global global;
    struct Case {
        bool playtest, showcase, internal, release;
        std::string starts;
    };
    // The flags are tested in a fixed order and the first one set wins, so each row clears one
    // more flag from the front. With none set, the text falls back to the playtest one.
    for (auto [playtest, showcase, internal, release, starts] : std::vector<Case>{
             {true, true, true, true, "[rainbow"},
             {false, true, true, true, "[rainbow freq=0.15 sat=0.7 val=0.5 speed=1.0]Showcase"},
             {false, false, true, true, tr("UI_INTERNAL")},
             {false, false, false, true, tr("UI_RELEASE")},
             {false, false, false, false, tr("UI_PLAYTEST")}}) {
        global.IS_PLAYTEST_BUILD = playtest;
        global.IS_SHOWCASE_BUILD = showcase;
        global.IS_INTERNAL_BUILD = internal;
        global.IS_RELEASE_BUILD = release;
        std::string text = TopLabel::text_for(global);
        // `rfind` from position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(text.rfind(starts, 0), 0u) << text;
        EXPECT_TRUE(text.ends_with(std::string("\n") + GAME_VERSION)) << text;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(FloatingUIVisibility, FollowsTheInterfaceSwitchAndAListenerMadeWhileHiddenStartsHidden) {
    Global global;
    engine::SceneTree tree;
    FloatingUI& ui = tree.root().add_child<FloatingUI>();
    ASSERT_TRUE(ui.layer->is_visible());
    global.set_ui_visible(false);
    EXPECT_FALSE(ui.layer->is_visible());
    auto& later = tree.root().add_child<engine::Control>("Later");
    // The interface was hidden before this listener existed, so it hears no change. It has to read
    // the current state when it is added.
    tree.root().add_child<UiVisibilityListener>(std::vector<engine::CanvasItem*>{&later});
    EXPECT_FALSE(later.is_visible());
    global.set_ui_visible(true);
    EXPECT_TRUE(ui.layer->is_visible());
    EXPECT_TRUE(later.is_visible());
}

}  // namespace
}  // namespace game

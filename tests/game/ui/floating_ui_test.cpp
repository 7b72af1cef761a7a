#include "game/ui/floating_ui.h"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/global.h"

namespace game {
namespace {

TEST(FloatingUIClock, ShowsHoursMinutesAndSecondsCutAt99) {
    struct Case {
        double time;
        const char* shown;
    };
    for (auto [time, shown] : std::vector<Case>{{0.0, "00:00:00"},
                                                {3600 + 120 + 5.9, "01:02:05"},
                                                {59.999, "00:00:59"},
                                                {100 * 3600.0, "99:00:00"},
                                                {-3.0, "00:00:00"}})
        EXPECT_EQ(FloatingUI::format_clock(time), shown) << time;
}

TEST(FloatingUISeed, RegistersWithGlobalAndShowsTheSeedAndBadges) {
    engine::SceneTree tree;
    Global global;
    global.seed_text = "apple";
    global.seeded_run = true;
    FloatingUI& ui = tree.root().add_child<FloatingUI>();
    EXPECT_EQ(global.floating_ui.get(), &ui);
    EXPECT_EQ(ui.seed_label, "apple");
    EXPECT_TRUE(ui.seed_badge_visible);
    EXPECT_TRUE(ui.separator_visible);
    EXPECT_FALSE(ui.creative_badge_visible);

    ui.show_seed("123", 123, false, true);  // a drawn seed shows no seeded badge
    EXPECT_FALSE(ui.seed_badge_visible);
    EXPECT_TRUE(ui.creative_badge_visible);

    int pressed = 0;
    ui.settings_button_pressed.connect(&ui, [&] { ++pressed; });
    ui.press_settings_button();
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace game

// The table as a player sees it: a headless frame through the real renderer, checked where it
// matters (cloth, rails, a racked ball, the displays) rather than pixel by pixel.

#include "engine/render/image.h"
#include "engine/render/main_loop.h"
#include "game/dev/table_demo.h"
#include "game/services/achievement_manager.h"
#include "game/services/global.h"
#include "game/services/settings_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool greenish(engine::Color c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.1f;
}

}  // namespace

TEST(TablePicture, ClothRailsBallsAndDisplaysShow) {
    game::Global global;
    game::AchievementManager achievements;
    game::SettingsManager game_settings;
    auto shot = std::filesystem::temp_directory_path() / "cuebound_table_picture.png";
    std::filesystem::remove(shot);
    engine::MainLoop::Settings settings;
    settings.window.width = 1280;
    settings.window.height = 720;
    settings.window.headless = true;
    settings.frames = 5;
    settings.screenshot = shot;
    {
        auto loop = engine::MainLoop::create(settings);
        if (!loop) GTEST_SKIP() << "no offscreen window here";
        loop->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));
        loop->tree().root().add_child<game::TableDemo>();
        ASSERT_EQ(loop->run(), 0);
    }
    auto image = engine::Image::load(shot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 1280);
    // At 1280 x 720 the table's 930 units fill the height: zoom 0.774, centre (640, 360).
    auto at = [&](float wx, float wy) {
        return image->get_pixel(static_cast<int>(640 + wx * 0.7742f),
                                static_cast<int>(360 + wy * 0.7742f));
    };
    EXPECT_TRUE(greenish(at(0, 100))) << at(0, 100).to_hex();     // cloth
    EXPECT_FALSE(greenish(at(0, -170))) << at(0, -170).to_hex();  // the rack's apex ball
    engine::Color wood = at(-310, 100);                           // the frame
    EXPECT_GT(wood.r, wood.b + 0.1f) << wood.to_hex();
    engine::Color background = at(-700, 300);
    engine::Color score_panel = at(450, -350);
    EXPECT_NE(background.to_hex(), score_panel.to_hex());
    std::filesystem::remove(shot);
}

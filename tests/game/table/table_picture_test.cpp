// The table as a player sees it: a headless frame of the game through the real renderer, checked
// where it matters (cloth, rails, a racked ball, the displays) rather than pixel by pixel.

#include "tests/game/support/game_picture.h"

#include <gtest/gtest.h>

namespace {

bool greenish(engine::Color c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.1f;
}

}  // namespace

TEST(TablePicture, ClothRailsBallsAndDisplaysShow) {
    game::test::GamePicture game(90);  // long enough for the build to rack
    if (!game.available()) GTEST_SKIP() << "no offscreen window here";
    auto image = game.play();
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
}

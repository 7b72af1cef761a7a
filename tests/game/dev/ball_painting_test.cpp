#include "game/dev/ball_painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const engine::Color WHITE = engine::Color::white();

TEST(BallPainting, TheFrameShowsThePictureAQuarterTurnRound) {
    struct Case {
        float u, v;
        int x, y;  // the brush's middle in the picture
    };
    for (auto [u, v, x, y] : std::vector<Case>{{0.5f, 0.5f, 32, 32},
                                               {0.25f, 0.0f, 0, 48},
                                               {0.75f, 0.25f, 16, 16},
                                               {1.0f, 1.0f, 64, 0}}) {
        BallPainting painting(engine::Image(64, 64, WHITE));
        ASSERT_TRUE(painting.paint_at_frame(u, v));
        int px = std::min(x, 63), py = std::min(y, 63);
        EXPECT_GT(painting.image().get_pixel(px, py).r, 0.99f);
        EXPECT_LT(painting.image().get_pixel(px, py).g, 0.5f) << u << "," << v;
    }
    BallPainting painting(engine::Image(8, 8, WHITE));
    EXPECT_FALSE(painting.paint_at_frame(1.2f, 0.5f));
    EXPECT_FALSE(painting.paint_at_frame(0.5f, -0.1f));
}

TEST(BallPainting, TheBrushFallsOffAndSkipsWhatLiesOutsideThePicture) {
    BallPainting painting(engine::Image(16, 16, WHITE));
    painting.paint(0, 0);  // a corner: three quarters of the brush fall outside
    const engine::Image& image = painting.image();
    EXPECT_EQ(image.get_pixel(0, 0), engine::Color(1, 0, 0, 1));
    // Half the brush's size away, half strength; its edge and beyond, untouched.
    EXPECT_NEAR(image.get_pixel(2, 0).g, 0.5f, 0.02f);
    EXPECT_NEAR(image.get_pixel(3, 0).g, 0.75f, 0.02f);
    EXPECT_EQ(image.get_pixel(3, 3), WHITE);  // a corner of the square, past the brush's edge
    EXPECT_EQ(image.get_pixel(4, 0), WHITE);
    EXPECT_EQ(image.get_pixel(8, 8), WHITE);
}

}  // namespace
}  // namespace game

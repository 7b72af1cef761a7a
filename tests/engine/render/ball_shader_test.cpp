// The ball face shader: a flat disc shaded as a sphere whose face texture follows a rotation.

#include <gtest/gtest.h>

#include "engine/render/basis.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class BallShaderTest : public RenderFixture {
protected:
    /// Draws a 64-pixel ball at (64, 48) with `face` turned by `orientation`.
    Image draw_ball(const TexturePtr& face, const Basis& orientation) {
        MaterialPtr m = renderer->new_material("ball");
        EXPECT_NE(m, nullptr);
        if (!m) return {};
        m->set_shader_parameter("tex", face);
        m->set_shader_parameter("rotation_x", orientation.x);
        m->set_shader_parameter("rotation_y", orientation.y);
        m->set_shader_parameter("rotation_z", orientation.z);
        begin(Color(0, 0, 0));
        renderer->set_material(m);
        renderer->draw_texture_rect(nullptr, {32, 16, 64, 64});
        return frame();
    }
    /// A face picture painted by `paint(u, v)` over 0..1.
    template <class F>
    TexturePtr face(F paint) {
        Image img(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                img.set_pixel(x, y, paint((x + 0.5f) / 64, (y + 0.5f) / 64));
        return Texture::from_image(img);
    }
    static bool greener(Color c) { return c.g > 0.3f && c.g > 2 * c.r; }
    static bool redder(Color c) { return c.r > 0.3f && c.r > 2 * c.g; }
};

TEST_F(BallShaderTest, QuarterTurnAboutTheVerticalAxisShowsAnotherPartOfTheFace) {
    // A green spot in the middle of a red face.
    TexturePtr spot = face([](float u, float v) {
        return Vec2(u - 0.5f, v - 0.5f).length() < 0.25f ? Color(0, 1, 0) : Color(1, 0, 0);
    });
    Image front = draw_ball(spot, Basis{});
    EXPECT_TRUE(greener(front.get_pixel(64, 48)));
    EXPECT_TRUE(redder(front.get_pixel(64, 48 + 26)));
    EXPECT_TRUE(near(front.get_pixel(64 + 34, 48), Color(0, 0, 0)));  // outside the disc
    EXPECT_TRUE(near(front.get_pixel(34, 18), Color(0, 0, 0)));       // the square's corner
    // Lit from the top left: the upper left is brighter than the lower right.
    EXPECT_GT(front.get_pixel(64 - 14, 48 + 22).r, 0.0f);
    EXPECT_GT(front.get_pixel(64 - 18, 48 - 18).r, front.get_pixel(64 + 18, 48 + 18).r);

    Image turned = draw_ball(spot, Basis::from_axis_angle({0, 1, 0}, PI / 2));
    EXPECT_TRUE(redder(turned.get_pixel(64, 48)));
    // The spot now faces sideways: it shows near one edge of the disc.
    bool left = greener(turned.get_pixel(64 - 28, 48)),
         right = greener(turned.get_pixel(64 + 28, 48));
    EXPECT_NE(left, right);
}

TEST_F(BallShaderTest, HalfTurnAboutTheViewAxisPutsTheTopAtTheBottom) {
    TexturePtr halves =
        face([](float, float v) { return v < 0.5f ? Color(1, 0, 0) : Color(0, 1, 0); });
    Image upright = draw_ball(halves, Basis{});
    EXPECT_TRUE(redder(upright.get_pixel(64, 48 - 20)));
    EXPECT_TRUE(greener(upright.get_pixel(64, 48 + 20)));
    Image flipped = draw_ball(halves, Basis::from_axis_angle({0, 0, 1}, PI));
    EXPECT_TRUE(greener(flipped.get_pixel(64, 48 - 20)));
    EXPECT_TRUE(redder(flipped.get_pixel(64, 48 + 20)));
}

}  // namespace
}  // namespace engine::testing

/*
 * Draws shapes, textures and clips through a real renderer and checks the pixels that come back. A
 * test begins a frame, issues draw calls and then samples the image at points chosen just inside
 * or outside an edge, so a wrong radius, width or transform flips a colour. While a render target
 * is pushed, drawing and read_pixels both go to it; popping returns them to the frame, so a
 * target's picture has to be read before the pop. Most colour checks go through near, which allows
 * 0.02 a channel unless a blend or gradient needs more.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/render_target.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

const Color RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1), BLACK(0, 0, 0);

using RendererTest = RenderFixture;

// The points bracket the radius of 30: 25 to the right is inside, 34 is outside. The diagonal one
// is 22 along each axis, about 31 from the centre, so it lies within the circle's bounding square
// and would be red if a square were drawn.
TEST_F(RendererTest, FilledCircleCoversItsInsideOnly) {
    begin(BLACK);
    renderer->draw_circle({64, 48}, 30, RED);
    Image img = frame();
    ASSERT_EQ(img.width(), W);
    ASSERT_EQ(img.height(), H);
    EXPECT_TRUE(near(img.get_pixel(64, 48), RED));
    EXPECT_TRUE(near(img.get_pixel(64 + 25, 48), RED));
    EXPECT_TRUE(near(img.get_pixel(64 + 34, 48), BLACK));
    EXPECT_TRUE(near(img.get_pixel(64 + 22, 48 + 22), BLACK));  // beyond the radius diagonally
    EXPECT_TRUE(near(img.get_pixel(2, 2), BLACK));
}

TEST_F(RendererTest, CircleEdgeIsAntiAliased) {
    auto target = RenderTarget::create(64, 64);
    ASSERT_NE(target, nullptr);
    begin();
    // Pushed without a background, the target starts transparent, so the alpha read back is the
    // circle's coverage. On the frame, cleared to opaque black, alpha could not show that.
    renderer->push_target(*target);
    // A radius that ends mid-pixel: the pixels on the rim are partly covered.
    renderer->draw_circle({32, 32}, 20.5f, GREEN);
    Image img = renderer->read_pixels();
    renderer->pop_target();
    int partial = 0;
    // The rim crosses this row at x = 32 + 20.5 = 52.5, so columns 50 to 55 run from full cover
    // through the partial pixels to none.
    for (int x = 50; x < 56; ++x) {
        float a = img.get_pixel(x, 32).a;
        if (a > 0.05f && a < 0.95f) ++partial;
    }
    EXPECT_GE(partial, 1);
    EXPECT_NEAR(img.get_pixel(32, 32).a, 1.0f, 0.01f);
    EXPECT_NEAR(img.get_pixel(32 + 24, 32).a, 0.0f, 0.01f);
    // Straight alpha on read-back: a half-covered rim pixel is still pure green.
    for (int x = 50; x < 56; ++x) {
        Color c = img.get_pixel(x, 32);
        // Columns past the rim are empty and read back as transparent black, so they have no green
        // to check.
        if (c.a > 0.2f) {
            EXPECT_GT(c.g, 0.9f) << x;
        }
    }
}

TEST_F(RendererTest, PolylineGradientRunsFromFirstColourToLast) {
    begin(BLACK);
    const Vec2 pts[] = {{10, 40}, {64, 40}, {118, 40}};
    const Color colors[] = {RED, RED.lerp(BLUE, 0.5f), BLUE};
    renderer->draw_polyline_colors(pts, colors, 8.0f);
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(11, 40), RED, 0.05f));
    EXPECT_TRUE(near(img.get_pixel(117, 40), BLUE, 0.05f));
    // Starts above any possible red so that the first sample passes. After that red may only fall,
    // with 0.01 of slack for rounding, while red and blue keep adding up to 1 because each colour
    // is a mix of the two ends.
    float last_red = 2.0f;
    for (int x = 12; x < 117; x += 8) {
        Color c = img.get_pixel(x, 40);
        EXPECT_LE(c.r, last_red + 0.01f) << x;
        EXPECT_NEAR(c.r + c.b, 1.0f, 0.03f) << x;
        last_red = c.r;
    }
    EXPECT_TRUE(near(img.get_pixel(64, 40 + 8), BLACK));  // the width is 8: 4 each side
}

TEST_F(RendererTest, RenderTargetIsTransparentWhereNothingWasDrawn) {
    auto target = RenderTarget::create(32, 32);
    ASSERT_NE(target, nullptr);
    begin(BLUE);
    renderer->push_target(*target);
    renderer->draw_rect({0, 0, 16, 32}, RED.with_alpha(0.5f));
    Image img = renderer->read_pixels();
    renderer->pop_target();
    EXPECT_TRUE(near(img.get_pixel(24, 16), Color(0, 0, 0, 0)));
    // Half-transparent red reads back with red still at 1 and alpha at 0.5; the colour is not
    // darkened by its alpha.
    EXPECT_TRUE(near(img.get_pixel(8, 16), RED.with_alpha(0.5f)));
    EXPECT_TRUE(near(img.get_pixel(8, 0), RED.with_alpha(0.5f)));  // top row stays on top

    // The target's picture composites over the frame like the shape itself would.
    renderer->draw_texture_rect(target->texture(), {0, 0, 32, 32});
    Image out = frame();
    // Half red over the blue frame gives 0.5 red and 0.5 blue. If alpha were applied twice on the
    // way through the target, red would come out near 0.25.
    EXPECT_TRUE(near(out.get_pixel(8, 2), Color(0.5f, 0, 0.5f), 0.03f));
    EXPECT_TRUE(near(out.get_pixel(24, 2), BLUE));
    EXPECT_TRUE(near(out.get_pixel(8, 40), BLUE));
}

TEST_F(RendererTest, TextureRegionTintAndOpacity) {
    // Two rows of two texels: red and green above, white and blue below. Four different colours
    // make a flipped or swapped axis visible, and NEAREST keeps them from blending when each is
    // stretched to 10 pixels.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255};
    auto tex = Texture::create(2, 2, px, Texture::Filter::NEAREST);
    ASSERT_NE(tex, nullptr);
    begin(BLACK);
    renderer->draw_texture_rect(tex, {0, 0, 20, 20});                      // whole picture
    renderer->draw_texture_rect(tex, {40, 0, 20, 20}, Rect2{1, 0, 1, 1});  // green texel
    // The region is given in texels and picks the white one, so the result is the tint alone: (1,
    // 0.5, 0) at half opacity over black is (0.5, 0.25, 0).
    renderer->draw_texture_rect(tex, {80, 0, 20, 20}, Rect2{0, 1, 1, 1}, Color(1, 0.5f, 0, 0.5f));
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(5, 5), RED));
    EXPECT_TRUE(near(img.get_pixel(15, 5), GREEN));
    EXPECT_TRUE(near(img.get_pixel(5, 15), Color(1, 1, 1)));
    EXPECT_TRUE(near(img.get_pixel(15, 15), BLUE));
    EXPECT_TRUE(near(img.get_pixel(50, 10), GREEN));
    EXPECT_TRUE(near(img.get_pixel(90, 10), Color(0.5f, 0.25f, 0), 0.03f));  // white tinted, half

    // Updating part of the texture shows at once.
    const uint8_t yellow[] = {255, 255, 0, 255};
    tex->update(0, 0, 1, 1, yellow);
    begin(BLACK);
    renderer->draw_texture_rect(tex, {0, 0, 20, 20});
    EXPECT_TRUE(near(frame().get_pixel(5, 5), Color(1, 1, 0)));
}

TEST_F(RendererTest, ShapesKeepTheirOutlines) {
    begin(BLACK);
    renderer->draw_rounded_rect({10, 10, 40, 30}, 10.0f, GREEN);
    const Vec2 ell[] = {{60, 10}, {110, 10}, {110, 20}, {70, 20}, {70, 60}, {60, 60}};
    renderer->draw_polygon(ell, RED);
    renderer->draw_ring({30, 70}, 10, 14, BLUE);
    renderer->draw_arc({90, 75}, 12, 0, PI, 4, GREEN);  // lower half on screen (y down)
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(30, 25), GREEN));
    // The corner's arc is centred on (20, 20) with radius 10, and this pixel is about 12 away from
    // that centre.
    EXPECT_TRUE(near(img.get_pixel(11, 11), BLACK));  // cut corner
    EXPECT_TRUE(near(img.get_pixel(30, 11), GREEN));  // straight edge
    EXPECT_TRUE(near(img.get_pixel(65, 40), RED));
    EXPECT_TRUE(near(img.get_pixel(90, 40), BLACK));  // the notch of the L
    EXPECT_TRUE(near(img.get_pixel(100, 15), RED));
    EXPECT_TRUE(near(img.get_pixel(30, 70), BLACK));  // the ring's hole
    EXPECT_TRUE(near(img.get_pixel(30 + 12, 70), BLUE));
    EXPECT_TRUE(near(img.get_pixel(90, 75 + 12), GREEN));
    EXPECT_TRUE(near(img.get_pixel(90, 75 - 12), BLACK));
}

// A frame under a shape that covers its middle draws the very pixels of the whole rounded
// rectangle, its middle left undrawn, at any scale and offset.
TEST_F(RendererTest, ARoundedFrameUnderACoverIsTheRoundedRectUnderIt) {
    const Rect2 outer{8.3f, 6.6f, 104.0f, 80.0f};
    // The hole is 3 units smaller than the cover on each side, so the frame's inner edge, soft
    // pixels included, stays hidden beneath the cover. At the smaller scale of 0.83 that margin is
    // still about 2.5 pixels. With a hole as large as the cover, the two edges would meet and the
    // background could show through.
    const Rect2 cover = outer.grown(-16.0f), hole = cover.grown(-3.0f);
    auto picture = [&](bool framed, Transform2D at) {
        begin(BLACK);
        renderer->set_transform(at);
        if (framed)
            renderer->draw_rounded_frame(outer, 12.0f, hole, Color(0.6f, 0.3f, 0.1f));
        else
            renderer->draw_rounded_rect(outer, 12.0f, Color(0.6f, 0.3f, 0.1f));
        renderer->draw_rounded_rect(cover, 4.0f, GREEN);
        return frame();
    };
    for (Transform2D at : {Transform2D{}, Transform2D::make({3.7f, 2.2f}, 0.0f, {0.83f, 0.9f})}) {
        Image whole = picture(false, at), framed = picture(true, at);
        ASSERT_EQ(whole.width(), framed.width());
        // Compared as exact colours, without near's tolerance, because the frame has to be a
        // drop-in replacement for the full rectangle. Differences are counted, so a failure gives
        // one number and not thousands of lines.
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += whole.get_pixel(x, y).to_hex() != framed.get_pixel(x, y).to_hex();
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(near(framed.get_pixel(64, 48), GREEN));
    }
    // What the cover does not hide is left out: the hole shows the background.
    begin(BLACK);
    renderer->draw_rounded_frame(outer, 12.0f, hole, GREEN);
    Image alone = frame();
    EXPECT_TRUE(near(alone.get_pixel(64, 48), BLACK));
    EXPECT_TRUE(near(alone.get_pixel(12, 48), GREEN));
    EXPECT_TRUE(near(alone.get_pixel(64, 10), GREEN));
}

TEST_F(RendererTest, APillsHalvesMeetWithoutASeam) {
    // Corners of half the height meet at the middle of each end: a translucent fill must not
    // draw twice along the line between them.
    for (float y : {30.0f, 30.25f, 30.5f, 30.8f, 31.37f}) {
        begin(BLACK);
        // At a quarter opacity, one layer over black gives green 0.25 and a second would give 0.25
        // + 0.75 * 0.25 = 0.44, far beyond the 0.01 allowed. The halves meet at y + 14, between
        // rows 44 and 45.4, and the fractional offsets move that line across the pixel grid. Row
        // 40, the reference, is clear of it.
        renderer->draw_rounded_rect({10.3f, y, 100.6f, 28}, 14.0f, Color(0, 1, 0, 0.25f));
        Image img = frame();
        for (int x : {30, 60, 90})
            for (int row = 36; row < 54; ++row)
                EXPECT_NEAR(img.get_pixel(x, row).g, img.get_pixel(x, 40).g, 0.01f)
                    << "at " << x << "," << row << " of a pill from y " << y;
    }
}

TEST_F(RendererTest, TransformAndModulateApplyToShapes) {
    begin(BLACK);
    // Scaled by 2 the rectangle is 20 by 10. The quarter turn sends its x axis down the screen and
    // its y axis to the left, so it covers x 54 to 64 and y 48 to 68.
    renderer->set_transform(Transform2D::make({64, 48}, PI / 2, {2, 2}));
    renderer->set_modulate(Color(1, 1, 1, 0.5f));
    renderer->draw_rect({0, 0, 10, 5}, Color(1, 1, 1));  // rotated a quarter turn: goes down-left
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(60, 58), Color(0.5f, 0.5f, 0.5f), 0.03f));
    EXPECT_TRUE(near(img.get_pixel(68, 58), BLACK));
}

// Consecutive quads with the same texture share one draw call, and a change of texture starts
// another. The flush submits the pending run so that it is counted, and the count carries on
// across flushes: 1 for the 500 quads, then 10 for the alternating textures, makes 11.
TEST_F(RendererTest, OneDrawCallPerRunOfTexture) {
    const uint8_t px[] = {255, 255, 255, 255};
    auto a = Texture::create(1, 1, px);
    auto b = Texture::create(1, 1, px);
    begin(BLACK);
    for (int i = 0; i < 500; ++i) renderer->draw_texture_rect(a, {float(i % 100), 0, 4, 4});
    renderer->flush();
    EXPECT_EQ(renderer->stats().draw_calls, 1);
    for (int i = 0; i < 10; ++i) renderer->draw_texture_rect(i % 2 ? a : b, {0, 0, 4, 4});
    renderer->flush();
    EXPECT_EQ(renderer->stats().draw_calls, 11);
}

TEST_F(RendererTest, ClipRectLimitsDrawing) {
    begin(BLACK);
    renderer->set_clip_rect(Rect2{0, 0, 64, 96});
    renderer->draw_rect({0, 0, 128, 96}, RED);
    renderer->set_clip_rect(std::nullopt);
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(10, 80), RED));
    EXPECT_TRUE(near(img.get_pixel(100, 80), BLACK));
}

TEST_F(RendererTest, ClipPolygonLimitsDrawingOnTheFrameAndInTargets) {
    // A concave L: the notch must stay unpainted.
    const Vec2 ell[] = {{10, 10}, {60, 10}, {60, 30}, {30, 30}, {30, 80}, {10, 80}};
    auto target = RenderTarget::create(W, H);
    ASSERT_NE(target, nullptr);
    begin(BLACK);
    renderer->set_clip_polygon(ell);
    renderer->draw_rect({0, 0, W, H}, RED);
    // A target keeps its own stencil; the frame's clip comes back after it.
    renderer->push_target(*target);
    renderer->draw_rect({0, 0, W, H}, GREEN);
    Image inside_target = renderer->read_pixels();
    renderer->pop_target();
    // Drawn after the pop to show that the frame's clip is back: inside the L it blends with the
    // earlier red to (0.5, 0, 0.5), and a lost clip would tint the notch and (100, 40) blue.
    renderer->draw_rect({0, 0, W, H}, BLUE.with_alpha(0.5f));
    renderer->set_clip_polygon({});
    renderer->draw_rect({100, 80, 10, 10}, GREEN);
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(20, 20), Color(0.5f, 0, 0.5f), 0.03f));
    EXPECT_TRUE(near(img.get_pixel(20, 70), Color(0.5f, 0, 0.5f), 0.03f));
    EXPECT_TRUE(near(img.get_pixel(45, 60), BLACK));  // the notch
    EXPECT_TRUE(near(img.get_pixel(100, 40), BLACK));
    EXPECT_TRUE(near(img.get_pixel(105, 85), GREEN));  // clipping ended
    // This point lies outside the L, so green here proves that the frame's clip did not reach into
    // the target.
    EXPECT_TRUE(near(inside_target.get_pixel(100, 40), GREEN));
}

TEST_F(RendererTest, FramePngRoundTrip) {
    begin(Color(0.2f, 0.4f, 0.6f));
    renderer->draw_circle({20, 20}, 10, RED);
    Image img = frame();
    auto path = std::filesystem::temp_directory_path() / "cuebound_render_roundtrip.png";
    ASSERT_TRUE(img.save_png(path));
    std::optional<Image> back = Image::load(path);
    // Removed before the result is checked, so a failed load does not leave the file behind, and
    // the last load below finds nothing at the path.
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), W);
    EXPECT_EQ(back->height(), H);
    EXPECT_TRUE(near(back->get_pixel(20, 20), RED));
    EXPECT_TRUE(near(back->get_pixel(100, 80), Color(0.2f, 0.4f, 0.6f)));
    EXPECT_FALSE(Image::load(path));  // gone: nothing, and a log line
}

}  // namespace
}  // namespace engine::testing

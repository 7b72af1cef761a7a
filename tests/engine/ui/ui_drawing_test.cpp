// What the controls draw, read back from the offscreen window.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>

#include "../render/render_fixture.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/node_2d.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/polygon_clip.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"

namespace engine::testing {
namespace {

// Checks what UI nodes draw by reading single pixels or counting coloured ones. Most tests add
// nodes under the tree's root, advance one frame through step() and inspect the image it returns,
// so a property changed afterwards needs another step() to show. The shadow test goes round the
// tree and draws straight through the renderer, comparing two pictures and the number of samples
// each cost. The canvas clears to black, which is why black stands for "nothing drawn here" in the
// tree-based tests.
const Color RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1), BLACK(0, 0, 0);

class UiDrawing : public RenderFixture {
protected:
    // The base SetUp must run first, since the canvas is built on the renderer.
    void SetUp() override {
        RenderFixture::SetUp();
        canvas = std::make_unique<CanvasRenderer>(*renderer, tree);
        canvas->set_viewport_size(W, H);
        canvas->set_clear_color(BLACK);
    }
    // The canvas goes before the base tears down, because it was built from the fixture's
    // renderer.
    void TearDown() override {
        canvas.reset();
        RenderFixture::TearDown();
    }
    // Stepping the tree also draws the frame, so the pixels read afterwards show the nodes as they
    // stand now.
    Image step() {
        tree.step(1.0 / 60.0);
        return renderer->read_pixels();
    }
    /// Pixels in `r` that are not the background.
    static int lit(const Image& img, Rect2 r) {
        // Bounds are truncated to whole pixels and the end is exclusive. A pixel counts once its
        // three channels sum to more than 0.1, so faint edge pixels are ignored.
        int n = 0;
        for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.end().y); ++y)
            for (int x = static_cast<int>(r.position.x); x < static_cast<int>(r.end().x); ++x) {
                Color c = img.get_pixel(x, y);
                n += (c.r + c.g + c.b) > 0.1f ? 1 : 0;
            }
        return n;
    }

    // The tree is declared before the members constructed from it, so it is built first and
    // destroyed last.
    SceneTree tree;
    Gui gui{tree, nullptr, {W, H}};
    std::unique_ptr<CanvasRenderer> canvas;
};

TEST_F(UiDrawing, ClipContentsHidesWhatLiesOutside) {
    ColorRect& view = tree.root().add_child<ColorRect>(BLUE);
    view.set_rect({20, 20, 40, 40});
    ColorRect& content = view.add_child<ColorRect>(RED);
    // The position is relative to the view, so on screen the content starts at 40, 40 and ends at
    // 120, 120, while the view ends at 60, 60.
    content.set_rect({20, 20, 80, 80});  // runs past the view's right and bottom edges

    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(70, 70), RED));  // unclipped, it shows outside
    view.set_clip_contents(true);
    img = step();
    EXPECT_TRUE(near(img.get_pixel(50, 50), RED));
    EXPECT_TRUE(near(img.get_pixel(30, 30), BLUE));
    EXPECT_TRUE(near(img.get_pixel(70, 70), BLACK));
    // This point and the next each pass just one edge of the view, so the bottom and right edges
    // are checked separately.
    EXPECT_TRUE(near(img.get_pixel(50, 65), BLACK));
    EXPECT_TRUE(near(img.get_pixel(65, 50), BLACK));
}

TEST_F(UiDrawing, PolygonClipShowsItsContentOnlyInsideThePolygon) {
    CanvasLayer& layer = tree.root().add_child<CanvasLayer>();
    PolygonClip& clip = layer.add_child<PolygonClip>();
    clip.set_polygon({{10, 10}, {90, 10}, {10, 90}});  // a triangle, the diagonal x + y = 100
    ColorRect& content = clip.get_content().add_child<ColorRect>(GREEN);
    content.set_rect({0, 0, W, H});

    step();  // the content picture takes the screen's size
    Image img = step();
    // The sums decide: 20 + 20 and 40 + 50 stay below 100, while 60 + 60 goes over it.
    EXPECT_TRUE(near(img.get_pixel(20, 20), GREEN));
    EXPECT_TRUE(near(img.get_pixel(40, 50), GREEN));
    EXPECT_TRUE(near(img.get_pixel(60, 60), BLACK));  // past the diagonal
    EXPECT_TRUE(near(img.get_pixel(5, 5), BLACK));
    EXPECT_TRUE(near(img.get_pixel(100, 20), BLACK));
    // Hit testing has to follow the polygon as well, not its bounding box, which contains 60, 60.
    EXPECT_TRUE(clip.has_point({20, 20}));
    EXPECT_FALSE(clip.has_point({60, 60}));
}

TEST_F(UiDrawing, PanelDrawsItsStyleBox) {
    Panel& panel = tree.root().add_child<Panel>();
    panel.set_rect({10, 10, 60, 40});
    StyleBox style;
    style.bg_color = BLUE;
    style.border_color = RED;
    style.border_width = 3;
    panel.set_style(style);
    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(40, 30), BLUE));
    // The left border covers x from 10 up to 13, so 11 falls in it; the panel ends at x = 70,
    // leaving 75 as background.
    EXPECT_TRUE(near(img.get_pixel(11, 30), RED));
    EXPECT_TRUE(near(img.get_pixel(75, 30), BLACK));
}

TEST_F(UiDrawing, AShadowDrawsOnlyWhereTheBoxOverItLetsItShow) {
    const Rect2 box{30, 20, 60, 44};
    StyleBox style;
    style.border_width = 0;
    style.corner_radii = CornerRadii(10);
    style.shadow_color = Color(0, 0, 0, 0.6f);
    style.shadow_size = 12;
    style.shadow_offset = {0, 6};
    // The shadow as four whole stacked layers under the face: the picture to match.
    auto stacked = [&] {
        // The layers grow by 12, 9, 6 and 3 pixels, the widest drawn first. Each has alpha 0.15, a
        // quarter of the style's 0.6.
        for (int i = 4; i >= 1; --i) {
            const float grow = 12.0f * i / 4;
            Rect2 r = box.grown(grow);
            r.position += style.shadow_offset;
            renderer->draw_rounded_rect(r, CornerRadii(10 + grow), Color(0, 0, 0, 0.15f));
        }
        renderer->draw_rounded_rect(box, style.corner_radii, style.bg_color);
    };
    // Draws one picture and counts the samples that passed. The flush comes before the query ends
    // so that drawing still held by the renderer is counted, and asking for the result waits until
    // the GPU has it.
    auto drawn = [&](const std::function<void()>& draw, GLuint& samples) {
        GLuint query = 0;
        glGenQueries(1, &query);
        begin(Color(0.9f, 0.9f, 0.8f));
        glBeginQuery(GL_SAMPLES_PASSED, query);
        draw();
        renderer->flush();
        glEndQuery(GL_SAMPLES_PASSED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
        glDeleteQueries(1, &query);
        return frame();
    };
    for (const Color face : {Color(0.2f, 0.3f, 0.8f), Color(0.2f, 0.3f, 0.8f, 0.5f)}) {
        SCOPED_TRACE(face.a);
        // Both drawing lambdas hold the style by reference, so this one change reaches the stacked
        // picture and the style box alike.
        style.bg_color = face;
        GLuint want_samples = 0, got_samples = 0;
        const Image want = drawn(stacked, want_samples);
        const Image got = drawn([&] { style.draw(*renderer, box); }, got_samples);
        // Equality is exact: leaving out hidden shadow must not alter a single pixel.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) ASSERT_EQ(got.get_pixel(x, y), want.get_pixel(x, y));
        if (face.a < 1.0f)
            EXPECT_EQ(got_samples, want_samples);  // the shadow shows through the middle
        else
            EXPECT_LT(got_samples, want_samples - 3 * 40 * 18);  // the middles the face hides
    }
}

TEST_F(UiDrawing, LabelsDrawTheirTextAlignedAndRevealRichTextProgressively) {
    Label& label = tree.root().add_child<Label>("Hello");
    label.set_rect({0, 0, W, 24});
    label.set_horizontal_alignment(HAlign::RIGHT);
    RichTextLabel& rich = tree.root().add_child<RichTextLabel>("[color=#ff0000]Red text[/color]");
    rich.set_rect({0, 40, W, 30});
    rich.set_visible_ratio(0.0f);

    Image img = step();
    float text_width = label.get_minimum_size().x;
    EXPECT_GT(lit(img, {W - text_width, 0, text_width, 24}), 20);
    // Two pixels of slack keep the edge of the first letter out of the empty area.
    EXPECT_EQ(lit(img, {0, 0, W - text_width - 2, 24}), 0);  // right-aligned: the left is empty
    EXPECT_EQ(lit(img, {0, 40, W, 30}), 0);

    rich.set_visible_ratio(1.0f);
    img = step();
    int red = 0;
    for (int y = 40; y < 70; ++y)
        for (int x = 0; x < W; ++x) {
            Color c = img.get_pixel(x, y);
            // Requiring little green keeps white or grey text from counting, so the colour tag
            // must have taken effect.
            red += (c.r > 0.5f && c.g < 0.2f) ? 1 : 0;
        }
    EXPECT_GT(red, 20);
}

TEST_F(UiDrawing, TextureRectKeepsTheAspectCentred) {
    uint8_t pixels[4 * 2 * 1] = {255, 0, 0, 255, 0, 255, 0, 255};  // 2x1: red, green
    TexturePtr tex = Texture::create(2, 1, pixels);
    TextureRect& rect = tree.root().add_child<TextureRect>(tex);
    rect.set_expand(true);
    rect.set_stretch_mode(TextureRect::StretchMode::KEEP_ASPECT_CENTERED);
    // The scale is 80 / 2 = 40, which makes the height 40 and leaves (80 - 40) / 2 = 20 rows empty
    // above and below.
    rect.set_rect({0, 0, 80, 80});  // the picture becomes 80x40, rows 20..60
    Image img = step();
    // The colours meet at x = 40; sampling at 10 and 70 stays well away from any blending there.
    EXPECT_TRUE(near(img.get_pixel(10, 40), RED));
    EXPECT_TRUE(near(img.get_pixel(70, 40), GREEN));
    EXPECT_TRUE(near(img.get_pixel(40, 10), BLACK));
    EXPECT_TRUE(near(img.get_pixel(40, 70), BLACK));
}

}  // namespace
}  // namespace engine::testing

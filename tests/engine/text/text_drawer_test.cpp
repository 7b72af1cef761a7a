/*
 * Lays out markup, draws it into an offscreen target and classifies the pixels read back, since
 * exact glyph shapes depend on the fonts. draw() runs the whole path from parsing to image and
 * leaves its layout in the fixture; count() turns an image, or a part of it, into numbers. The
 * tests compare those numbers with loose thresholds, or with zero where nothing may appear.
 */
#include "engine/text/text_drawer.h"

#include <gtest/gtest.h>

#include "engine/render/render_target.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;

namespace {

class TextDrawerTest : public engine::testing::RenderFixture {
protected:
    /// Draws `markup` into a 512x128 target and reads it back.
    Image draw(const std::string& markup, int size = 28, int visible = -1, double time = 0.0) {
        // Text is drawn to a target of its own, so its 512x128 size does not depend on the
        // fixture's W and H.
        auto target = RenderTarget::create(512, 128);
        EXPECT_NE(target, nullptr);
        renderer->begin_frame(W, H, Color(0, 0, 0, 1));
        renderer->push_target(*target, Color(0, 0, 0, 1));
        LayoutOptions o;
        o.font_size = size;
        layout = layout_rich_text(parse_rich_text(markup), o);
        TextDrawOptions d;
        // -1 shows the whole text; a number n reveals only the first n characters.
        d.visible_characters = visible;
        d.time = time;
        TextDrawer::get().draw(*renderer, layout, {8, 8}, d);
        // Read before pop_target, while the text's target is still the current one; afterwards the
        // pixels would come from whatever lies beneath it.
        Image img = renderer->read_pixels();
        renderer->pop_target();
        renderer->end_frame();
        return img;
    }

    // The counts overlap: a pure red pixel (1, 0, 0) is lit, red and colourful at once. A grey or
    // white pixel is only lit, because its channels are equal.
    struct Count {
        int lit = 0, red = 0, colourful = 0;
    };
    static Count count(const Image& img, Rect2 area = Rect2(0, 0, 512, 128)) {
        Count c;
        for (int y = static_cast<int>(area.position.y); y < static_cast<int>(area.end().y); ++y)
            for (int x = static_cast<int>(area.position.x); x < static_cast<int>(area.end().x);
                 ++x) {
                Color p = img.get_pixel(x, y);
                if (p.r + p.g + p.b > 0.3f) ++c.lit;
                if (p.r > 0.6f && p.g < 0.25f && p.b < 0.25f) ++c.red;
                if (std::abs(p.r - p.g) > 0.3f || std::abs(p.g - p.b) > 0.3f) ++c.colourful;
            }
        return c;
    }

    // The layout of the latest draw(), from which a test can look up where a glyph landed.
    TextLayout layout;
};

}  // namespace

TEST_F(TextDrawerTest, DrawsLatinCyrillicJapaneseAndEmoji) {
    for (const char* text : {"Pocket", "Лузa", "ポケット"}) {
        Count c = count(draw(text));
        EXPECT_GT(c.lit, 100) << text;
        // Smoothed edges of white text on black are grey, so not even they may count as colourful.
        EXPECT_EQ(c.colourful, 0) << text;  // plain white text
    }
    Count emoji = count(draw("🍎"));
    EXPECT_GT(emoji.colourful, 100);  // a colour glyph keeps its colours
}

TEST_F(TextDrawerTest, ColourTagTintsAndRevealShowsOnlyTheFirstCharacters) {
    Count red = count(draw("[color=#ff0000]RED[/color] white"));
    EXPECT_GT(red.red, 80);
    Image all = draw("WWWWWWWW");
    Image half = draw("WWWWWWWW", 28, 4);
    // Glyph 4 is the fifth W, the first one hidden when four are shown. Layout positions start at
    // 0, so the 8 pixels of the drawing offset are added to get its place in the image.
    float split = layout.glyphs[4].dest.position.x + 8;
    // The full text has to be lit right of the split; otherwise the zero on the next line would
    // prove nothing.
    EXPECT_GT(count(all, Rect2(split, 0, 512 - split, 128)).lit, 50);
    EXPECT_EQ(count(half, Rect2(split, 0, 512 - split, 128)).lit, 0);
    EXPECT_GT(count(half, Rect2(0, 0, split, 128)).lit, 50);
}

TEST_F(TextDrawerTest, WaveMovesGlyphsOverTime) {
    // Only the time differs between the two draws, so any changed pixel comes from the wave.
    Image a = draw("[wave amp=80 freq=5]~~~~~~[/wave]", 28, -1, 0.0);
    Image b = draw("[wave amp=80 freq=5]~~~~~~[/wave]", 28, -1, 0.3);
    int differing = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 512; ++x)
            if (std::abs(a.get_pixel(x, y).r - b.get_pixel(x, y).r) > 0.5f) ++differing;
    EXPECT_GT(differing, 20);
}

TEST_F(TextDrawerTest, InlineImagesComeOnlyFromTheContentFolder) {
    // A content picture draws tinted; a path outside the content folder draws nothing.
    Count icon = count(draw("[img=32x32 color=#ff0000]ui/tag-icons/burn.png[/img]"));
    EXPECT_GT(icon.red, 100);
    // One absolute path and one that climbs out with "..": both must leave the target black,
    // without even a placeholder.
    Count outside = count(draw("[img=32x32]/etc/passwd[/img][img=32x32]../secret.png[/img]"));
    EXPECT_EQ(outside.lit, 0);
}

#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

TextLayout lay(const std::string& markup, float width = 0.0f, int size = 20) {
    LayoutOptions o;
    o.font_size = size;
    o.max_width = width;
    return layout_rich_text(parse_rich_text(markup), o);
}

int line_count(const TextLayout& l) {
    return static_cast<int>(l.line_tops.size());
}

}  // namespace

TEST(TextLayout, WrapsBetweenWordsAndKeepsContentSize) {
    TextLayout one = lay("the quick brown fox jumps");
    EXPECT_EQ(line_count(one), 1);
    TextLayout wrapped = lay("the quick brown fox jumps", 90.0f);
    EXPECT_GT(line_count(wrapped), 1);
    EXPECT_LE(wrapped.size.x, 90.0f);
    EXPECT_GT(wrapped.size.y, one.size.y);
    EXPECT_EQ(wrapped.glyphs.size(), one.glyphs.size());
    // No word is split: the letters of "quick" all sit on one line.
    int quick_line = wrapped.glyphs[3].line;
    for (int i = 3; i < 8; ++i) EXPECT_EQ(wrapped.glyphs[static_cast<size_t>(i)].line, quick_line);
}

TEST(TextLayout, CjkWrapsBetweenCharactersAndUsesTheFallbackFace) {
    TextLayout l = lay("日本語のテキストを折り返す", 60.0f);
    EXPECT_GT(line_count(l), 1);
    EXPECT_EQ(l.glyphs.size(), 13u);  // every character found a face that draws it
}

TEST(TextLayout, RussianAndEmojiDraw) {
    TextLayout l = lay("Привет 🍎");
    ASSERT_EQ(l.glyphs.size(), 7u);
    EXPECT_FALSE(l.glyphs[0].colored);
    EXPECT_TRUE(l.glyphs.back().colored);
    EXPECT_NEAR(l.glyphs.back().dest.size.y, 20.0f, 6.0f);  // scaled to the text size
}

TEST(TextLayout, ImagesTakeTheirSizeAndCountAsOneCharacter) {
    TextLayout l = lay("a[img=24x24]icon.png[/img]b");
    ASSERT_EQ(l.images.size(), 1u);
    EXPECT_EQ(l.images[0].dest.size, (Vec2{24, 24}));
    EXPECT_EQ(l.char_count, 3);
    EXPECT_EQ(l.images[0].char_index, 1);
}

TEST(TextLayout, ColourTagsAndLineBreaks) {
    TextLayout l = lay("[color=#ff0000]a[/color]\nb");
    EXPECT_EQ(line_count(l), 2);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_EQ(l.glyphs[0].color, *Color::from_hex("#ff0000"));
    EXPECT_EQ(l.glyphs[1].color, Color::white());
    EXPECT_GT(l.glyphs[1].dest.position.y, l.glyphs[0].dest.position.y);
}

TEST(FontLibrary, OpensAFallbackFaceOnlyWhenACharacterNeedsIt) {
    FontLibrary library;
    Font& font = library.font(23);
    ASSERT_TRUE(font.is_valid());
    const size_t primary = library.face_count();
    FontFace* latin = font.face_for(U'a');
    EXPECT_EQ(library.face_count(), primary);
    FontFace* cjk = font.face_for(U'語');
    ASSERT_TRUE(cjk && cjk->has_glyph(U'語'));
    EXPECT_NE(cjk, latin);
    EXPECT_GT(library.face_count(), primary);
    // A character no face has falls back to the primary face, which shows its missing box.
    EXPECT_EQ(font.face_for(U'\U0010FFFD'), latin);
    EXPECT_EQ(font.ascent(), latin->ascent());
}

// The gear is in neither the interface font nor the CJK one: the emoji face draws it, and the
// large CJK file is not opened to learn that it has none.
TEST(FontLibrary, AFallbackOpensOnlyForACharacterItsFileMayHave) {
    FontLibrary library;
    Font& font = library.font(23);
    const size_t primary = library.face_count();
    FontFace* gear = font.face_for(U'\u2699');
    ASSERT_TRUE(gear && gear->has_glyph(U'\u2699'));
    EXPECT_EQ(gear->path(), FontLibrary::emoji_font_path());
    EXPECT_EQ(library.face_count(), primary + 1);
    FontFace* cjk = font.face_for(U'語');
    ASSERT_TRUE(cjk);
    EXPECT_EQ(cjk->path(), FontLibrary::cjk_font_path());
    EXPECT_EQ(library.face_count(), primary + 2);
}

TEST(FontLibrary, BakesAnEmojiImage) {
    GlyphBitmap img = FontLibrary::get().render_text_image("🍎", 64);
    EXPECT_TRUE(img.colored);
    EXPECT_GT(img.width, 40);
    EXPECT_GT(img.height, 40);
    std::set<uint32_t> colours(img.rgba.begin(), img.rgba.end());
    EXPECT_GT(colours.size(), 20u);  // a picture, not a flat mask
}

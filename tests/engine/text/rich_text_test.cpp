/*
 * Parses markup into a flat list of styled items and compares it with what a reader should see. A
 * tag that is unknown, malformed or unmatched has to survive as plain text, so the expected
 * strings show exactly which tags were consumed. Escaping and stripping are checked as a round
 * trip over the same parser. The UTF-8 tests cover the conversions this text relies on, including
 * the handling of bytes that are not valid.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

using namespace engine;

namespace {

// Flattens items into one string: text as it is, a line break as "|", an image as its path in
// angle brackets. Styles are left out, so any tag still visible was kept as text.
std::string texts(const std::vector<RichItem>& items) {
    std::string out;
    for (const auto& i : items) {
        if (i.kind == RichItem::Kind::TEXT) out += utf8_encode(i.text);
        if (i.kind == RichItem::Kind::LINE_BREAK) out += "|";
        if (i.kind == RichItem::Kind::IMAGE) out += "<" + i.image.path + ">";
    }
    return out;
}

}  // namespace

TEST(RichText, TagsBecomeStylesAndUnknownTagsStayText) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    // When an opening tag is refused, as with notacolor, its closing tag has nothing to close and
    // stays as text too.
    for (auto [markup, shown] : std::vector<Case>{
             {"plain", "plain"},
             {"[color=#ff0000]red[/color] rest", "red rest"},
             {"[wave amp=50 freq=5 connected=1]w[/wave]", "w"},
             {"[rainbow freq=1 sat=0.8 val=0.8]r[/rainbow]", "r"},
             {"a\nb[br]c", "a|b|c"},
             {"[bogus]x[/bogus]", "[bogus]x[/bogus]"},
             {"stray[/color] close", "stray[/color] close"},
             {"[color=notacolor]x[/color]", "[color=notacolor]x[/color]"},
             {"lone [ bracket", "lone [ bracket"},
             {"[img=24x24 color=#CE4C10]ui/tag-icons/burn.png[/img]:", "<ui/tag-icons/burn.png>:"},
             {"[img]unclosed", "[img]unclosed"},
             {"[b][i]bi[/i][/b]", "bi"},
         }) {
        EXPECT_EQ(texts(parse_rich_text(markup)), shown) << markup;
    }
}

TEST(RichText, StylesNestAndUnwind) {
    // Each change of style starts a new item: g, w, g2 and n. w has both colour and wave, g2 only
    // the colour again, and n neither.
    auto items = parse_rich_text("[color=#00ff00]g[wave]w[/wave]g2[/color]n");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].style.color, Color::from_hex("#00ff00"));
    EXPECT_TRUE(items[1].style.wave.has_value());
    EXPECT_EQ(items[1].style.color, Color::from_hex("#00ff00"));
    EXPECT_FALSE(items[2].style.wave.has_value());
    EXPECT_FALSE(items[3].style.color.has_value());
}

TEST(RichText, ImageSizeAndColour) {
    auto items = parse_rich_text("[img=24x20 color=#CE4C10]icon.png[/img]");
    ASSERT_EQ(items.size(), 1u);
    // Width comes first in 24x20; the unequal numbers would reveal a swap.
    EXPECT_EQ(items[0].image.width, 24);
    EXPECT_EQ(items[0].image.height, 20);
    EXPECT_EQ(items[0].image.color, *Color::from_hex("#CE4C10"));
}

TEST(RichText, EscapedOutsideTextShowsAsWritten) {
    std::string name = "[color=red]evil[/color] [img]x.png[/img]";
    // Stripping the escaped name gives it back unchanged, so escaping adds nothing visible. The
    // loop then checks that its [img] tag produced no image.
    EXPECT_EQ(strip_rich_text(escape_rich_text(name)), name);
    for (const auto& item : parse_rich_text(escape_rich_text(name)))
        EXPECT_NE(item.kind, RichItem::Kind::IMAGE);
}

TEST(RichText, ClosingTagsUnwindOnlyWhatIsOpen) {
    // In the first row no [i] is open, so [/i] is text and the bold runs on to [/b]. In the third,
    // two [b] take two closings and the last one is left as text. In the last, the first bracket
    // starts no tag, and parsing picks up again at the next one.
    for (auto [markup, shown] : std::vector<std::pair<std::string, std::string>>{
             {"[b]a[/i]b[/b]c", "a[/i]bc"},
             {"[b][i]x[/b]y[/i]", "xy[/i]"},  // closing [b] closes the [i] inside it too
             {"[b][b]x[/b]y[/b]z[/b]", "xyz[/b]"},
             {"[img]a[img]b.png[/img]", ""},  // one image, whose path holds "[img]"
             {"[img][img]", "[img][img]"},
             {"[[b]x[/b]", "[x"},
         }) {
        EXPECT_EQ(strip_rich_text(markup), shown) << markup;
    }
}

TEST(Utf8, WellFormedTextAndEscapesOfTheRest) {
    EXPECT_EQ(utf8_first_invalid("Aé日🍎"), std::nullopt);
    // The position is a byte offset to the start of the bad sequence, not a character count: "ok"
    // takes bytes 0 and 1, so the surrogate is at 2.
    for (auto [text, at] : std::vector<std::pair<std::string, size_t>>{
             {"a\xff", 1},
             {"\xc0\xaf", 0},          // overlong "/"
             {"ok\xed\xa0\x80", 2},    // a surrogate
             {"\xf4\x90\x80\x80", 0},  // past U+10FFFF
             {"\xe6\x97", 0},          // cut short
         })
        EXPECT_EQ(utf8_first_invalid(text), at) << at;
    // The literal is split because a hex escape takes in every hex digit that follows, and d would
    // join \xfe. Each bad byte becomes a visible \xNN, while the valid é passes through.
    EXPECT_EQ(utf8_escape_invalid("se\xff\xfe"
                                  "d é"),
              "se\\xff\\xfed é");
}

TEST(Utf8, RoundTripsAndReplacesBadBytes) {
    std::string text = "Aé日🍎";
    EXPECT_EQ(utf8_decode(text), U"Aé日🍎");
    EXPECT_EQ(utf8_encode(utf8_decode(text)), text);
    EXPECT_EQ(utf8_decode("a\xff"
                          "b"),
              U"a\uFFFDb");
    // Each byte of the broken sequence is replaced on its own, so two bytes give two replacement
    // characters.
    EXPECT_EQ(utf8_decode("\xe6\x97"), U"\uFFFD\uFFFD");  // truncated sequence
}

/*
 * Pins down how game text becomes label markup: keywords such as #BURN turn into icon images, and
 * the game's own tags turn into colour and wave tags. Most tests compare the strings or lengths
 * that come out of TextFormatter, and one counts the entries of its two tables. The last test
 * feeds formatted text to the engine's rich text parser, so the two sides are checked against the
 * same markup.
 */
#include "game/services/text_formatter.h"

#include "engine/text/rich_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using game::TextFormatter;

namespace {

const std::string FLOWER = "[img=24x24 color=#cf8acf]ui/tag-icons/flower.png[/img]";
const std::string BURN = "[img=24x24 color=#ce4c10]ui/tag-icons/burn.png[/img]";

}  // namespace

TEST(TextFormatter, FormatsKeywordsAndColourTags) {
    struct Case {
        std::string text, want;
    };
    // Results are compared as whole strings, so spaces and tag order count. In the row that opens
    // with #BURN: the later #BURN: gets a grey colon as well, while the bare #BURN between them
    // gets just its icon. A pair has to close on its own line: [tech] is left as written across a
    // break, but [k] is dropped and its text kept.
    for (const auto& [text, want] : std::vector<Case>{
             {"#FLOWER", FLOWER},
             {"#FLOWER: grows", FLOWER + "[color=#333333]:[/color] grows"},
             // Not at the start: the colon stays plain.
             {"Plant a #FLOWER: now", "Plant a " + FLOWER + ": now"},
             {"#BURN: x #BURN #BURN:", BURN + "[color=#333333]:[/color] x " + BURN + " " + BURN +
                                           "[color=#333333]:[/color]"},
             {"a [rare]word[/rare] b", "a [wave][color=#d12f6f]word[/color][/wave] b"},
             {"[tech]a[/tech] and [tech]b[/tech]",
              "[color=#997675]a[/color] and [color=#997675]b[/color]"},
             // Over a line break the pair stays as written.
             {"[tech]a\nb[/tech]", "[tech]a\nb[/tech]"},
             {"[tech]a\n[tech]b[/tech]", "[tech]a\n[color=#997675]b[/color]"},
             // Tags the game does not know are the label's business.
             {"[b]bold[/b]", "[b]bold[/b]"},
             {"plain [k]k[/k]", "plain [color=#333333]k[/color]"},
             {"[k]loose\nend[/k]", "loose\nend"},
             {"#ISSTAR then #STAR",
              "[img=24x24 color=#dbab32]effects/star_particle.png[/img] then "
              "[img=24x24 color=#dbab32]effects/star_particle.png[/img]"},
         })
        EXPECT_EQ(TextFormatter::format(text), want) << text;
}

TEST(TextFormatter, ExtractsKeywordsOnceInTableOrder) {
    auto found = TextFormatter::extract_keywords("#STAR and #BURN then #STAR");
    // Stops the test before the indexing below if fewer keywords were found.
    ASSERT_EQ(found.size(), 2u);
    // #BURN comes first although #STAR opens the text, and the second #STAR adds nothing.
    EXPECT_STREQ(found[0]->token, "#BURN");
    EXPECT_STREQ(found[1]->token, "#STAR");
    EXPECT_STREQ(found[0]->title_key, "KW_NAME_BURN");
    // A keyword may lack a title key, so callers have to expect null here.
    EXPECT_EQ(found[1]->title_key, nullptr);
    EXPECT_TRUE(TextFormatter::extract_keywords("nothing").empty());
}

TEST(TextFormatter, VisibleTextLength) {
    struct Case {
        std::string text;
        int want;
    };
    // Tags and icons count for nothing. The formatted #FLOWER: grows is 7: the icon 0, the colon
    // 1, and the space with grows 6. An accented letter is one character although UTF-8 stores it
    // in two bytes, and a bracket that never closes counts as text.
    for (const auto& [text, want] : std::vector<Case>{{"[tgood]ab[/tgood]", 2},
                                                      {FLOWER + BURN, 0},
                                                      {TextFormatter::format("#FLOWER: grows"), 7},
                                                      {"héllo", 5},
                                                      {"a [b", 4},
                                                      {"", 0}})
        EXPECT_EQ(TextFormatter::calculate_text_length(text), want) << text;
}

TEST(TextFormatter, TablesHoldEveryEntryOnce) {
    std::set<std::string> tokens, tags;
    int with_panel = 0, waving = 0;
    for (const auto& k : TextFormatter::KEYWORD_CONFIG) {
        tokens.insert(k.token);
        with_panel += k.title_key != nullptr;
    }
    for (const auto& t : TextFormatter::FORMAT_CONFIG) {
        tags.insert(t.tag);
        waving += t.waves;
    }
    // The sets fold repeated names, so this is the number of distinct tokens; adding a keyword or
    // a tag means raising the figures here.
    EXPECT_EQ(tokens.size(), 27u);
    EXPECT_EQ(with_panel, 14);
    EXPECT_EQ(tags.size(), 30u);
    EXPECT_EQ(waving, 10);
}

TEST(TextFormatter, ADescriptionRendersWithItsIconsAndColours) {
    auto items = engine::parse_rich_text(
        TextFormatter::format("#BURN: pocket a [rare]rare[/rare] ball for [money]3[/money]"));
    ASSERT_GE(items.size(), 5u);
    EXPECT_EQ(items[0].kind, engine::RichItem::Kind::IMAGE);
    EXPECT_EQ(items[0].image.path, "ui/tag-icons/burn.png");
    EXPECT_EQ(items[0].image.width, 24);
    EXPECT_EQ(items[0].image.color.to_hex(), "#ce4c10");
    bool saw_waving_rare = false, saw_money = false, saw_grey_colon = false;
    for (const auto& item : items) {
        // Plain text has no colour, and skipping it keeps the dereference below valid.
        if (item.kind != engine::RichItem::Kind::TEXT || !item.style.color) continue;
        std::string hex = item.style.color->to_hex();
        // Colour and wave must sit on the same item, which shows that the nested tags both reach
        // the text inside them.
        saw_waving_rare |= hex == "#d12f6f" && item.style.wave.has_value();
        saw_money |= hex == "#f2a348" && !item.style.wave;
        saw_grey_colon |= hex == "#333333" && item.text == U":";
    }
    EXPECT_TRUE(saw_waving_rare);
    EXPECT_TRUE(saw_money);
    EXPECT_TRUE(saw_grey_colon);
}

/*
 * Feeds PO text to the parser and checks the entries it returns and the problems it reports. The
 * first test holds well-formed input that must give no problems, the second holds broken lines
 * that must cost no more than their own entry.
 */
#include "engine/i18n/po_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::PoParser;
using ::testing::HasSubstr;

namespace {

// Flattens the entries to key and text for comparison. A repeated key would keep its last text.
std::map<std::string, std::string> texts_of(const PoParser::Result& r) {
    std::map<std::string, std::string> out;
    for (const auto& e : r.entries) out[e.key] = e.text;
    return out;
}

// Keeps the order in which the parser reported the problems.
std::vector<int> problem_lines(const PoParser::Result& r) {
    std::vector<int> lines;
    for (const auto& p : r.problems) lines.push_back(p.line);
    return lines;
}

}  // namespace

TEST(PoParser, ReadsEscapesMultiLineTextsAndComments) {
    auto r = PoParser::parse(
        "\xEF\xBB\xBF# translator comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#: ui/shop.cpp:12\n"
        "msgid \"UI_SHOP\"\n"
        "msgstr \"Shop\"\n"
        "msgid \"UI_QUOTE\"\r\n"
        "msgstr \"Say \\\"hi\\\"\\n\\tback\\\\slash\"\r\n"
        "\n"
        "msgid \"\"\n"
        "\"UI_\"\n"
        "\"LONG\"\n"
        "msgstr \"\"\n"
        "\"first line\\n\"\n"
        "   \"second line\"\n"
        "\n"
        "#, fuzzy\n"
        "msgid \"UI_FUZZY\"\n"
        "msgstr \"unchecked\"\n"
        "\n"
        "msgid \"UI_UNTRANSLATED\"\n"
        "msgstr \"\"\n"
        "#~ msgid \"UI_OLD\"\n"
        "#~ msgstr \"obsolete\"\n");
    // The message is evaluated only when the check fails, so problems[0] is not read while the
    // list is empty.
    EXPECT_TRUE(r.problems.empty()) << r.problems[0].message;
    EXPECT_EQ(texts_of(r),
              (std::map<std::string, std::string>{{"UI_SHOP", "Shop"},
                                                  {"UI_QUOTE", "Say \"hi\"\n\tback\\slash"},
                                                  {"UI_LONG", "first line\nsecond line"}}));
    EXPECT_EQ(r.entries[0].line, 7);
}

TEST(PoParser, SkipsMalformedLinesAndDropsBrokenEntries) {
    auto r = PoParser::parse(
        "msgid \"GOOD_1\"\n"          // 1
        "msgstr \"one\"\n"            // 2
        "this is not po\n"            // 3: skipped alone, GOOD_1 stays
        "msgid \"BAD_QUOTE\n"         // 4: broken key
        "msgstr \"lost\"\n"           // 5
        "msgid \"BAD_ESCAPE\"\n"      // 6
        "msgstr \"half\"\n"           // 7
        "\"\\q rest\"\n"              // 8: broken continuation drops the whole entry
        "msgstr \"orphan\"\n"         // 9: no msgid
        "\n"                          // 10
        "\"stray\"\n"                 // 11
        "msgctxt \"menu\"\n"          // 12: unsupported, entry skipped
        "msgid \"CTX\"\n"             // 13
        "msgstr \"with context\"\n"   // 14
        "msgid \"PLURAL\"\n"          // 15
        "msgid_plural \"PLURALS\"\n"  // 16
        "msgstr[0] \"one\"\n"         // 17
        "msgstr[1] \"many\"\n"        // 18
        "msgid \"NO_TEXT\"\n"         // 19
        "msgid \"GOOD_2\"\n"          // 20
        "msgstr \"two \\\"x\\\"\"\n"  // 21
        "msgid \"INNER\"\n"           // 22
        "msgstr \"a\"b\"\n");         // 23
    EXPECT_EQ(texts_of(r),
              (std::map<std::string, std::string>{{"GOOD_1", "one"}, {"GOOD_2", "two \"x\""}}));
    EXPECT_EQ(problem_lines(r), (std::vector<int>{3, 4, 8, 9, 11, 12, 16, 19, 23}));
    EXPECT_THAT(r.problems[2].message, HasSubstr("unknown escape"));
    EXPECT_THAT(r.problems[2].message, HasSubstr("entry dropped"));
}

#include "engine/io/json_document.h"

#include "tests/engine/io/json_as_nlohmann.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::JsonDocument;
using engine::testing_support::as_nlohmann;

// Texts at every edge of the grammar: each is taken or refused as nlohmann's strict parser
// takes or refuses it, and a text taken reads as the same values of the same types.
TEST(JsonDocument, ReadsWhatNlohmannReadsAndRefusesWhatItRefuses) {
    const std::vector<std::string> texts = {
        // values and nesting
        R"({"a": 1, "b": [true, false, null], "c": {"d": "e"}})", "[]", "{}", "[[]]",
        R"([{}, [], "", 0])", "  \n\t\r 7 \n", "\"top\"", "null", R"({"a":{"b":{"c":[[[1]]]}}})",
        std::string(2000, '[') + std::string(2000, ']'),
        // numbers: signed and unsigned whole numbers, the 64-bit edges, floats
        "[0, -0, 1, -1, 42, 9223372036854775807, 9223372036854775808, -9223372036854775808]",
        "[18446744073709551615, 18446744073709551616, -9223372036854775809]",
        "[1.5, -0.0, 1e3, 1E-3, 2.5e+2, 1e-400, 123456789012345678901234567890]", "1e400", "-1e400",
        "01", "-", "+1", "1.", ".5", "1e", "1e+", "0x10", "1.0.0", "- 1", "Infinity", "NaN",
        // texts and escapes
        R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83c\udf4e", "a\u0000b"])", R"("\ud83c")",
        R"("\udf4e")", R"("\ud83c\u0041")", R"("\x41")", R"("\u12")", "\"tab\there\"",
        "\"line\nbreak\"", "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8D\x8E\x7F\"", "\"\xC0\x80\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE0\x9F\xBF\"", "\"\x80\"", "\"\xC3\"",
        "\"unterminated",
        // structure
        R"({"a": 1,})", "[1,]", "[1 2]", R"({"a" 1})", R"({1: 2})", "{'a': 1}", "[1]]", "[[1]",
        R"({"a": 1} {"b": 2})", "", "   ", "tru", "nul", "truex", "[true false]",
        R"({"a": 1, "a": [2], "b": 3, "a": "last"})", "// no comments\n{}", "{} x",
        std::string("[1, \0 2]", 8), std::string("[]\0 junk", 8), std::string("12\0", 3),
        std::string("\"a\0b\"", 5), std::string("tr\0ue", 6),
        // a byte-order mark is passed over only at the start
        "\xEF\xBB\xBF{\"a\": 1}", "\xEF\xBB{}", " \xEF\xBB\xBF{}"};
    for (const std::string& text : texts) {
        auto mine = JsonDocument::parse(text);
        auto theirs = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        ASSERT_EQ(mine.has_value(), !theirs.is_discarded()) << text;
        if (mine) {
            EXPECT_EQ(as_nlohmann(mine->root()).dump(), theirs.dump()) << text;
        }
    }
}

TEST(JsonDocument, AMemberNamedTwiceMeansItsLastValue) {
    auto document = JsonDocument::parse(R"({"a": 1, "b": 2, "a": "x"})");
    ASSERT_TRUE(document);
    JsonDocument::Value root = document->root();
    ASSERT_EQ(root.size(), 3u);
    EXPECT_EQ(root.member(0).first, "a");
    EXPECT_EQ(root.find("a")->as_string(), "x");
    EXPECT_EQ(root.find("a")->id(), root.member(2).second.id());
    EXPECT_FALSE(root.find("c"));
    EXPECT_FALSE(root.find("b")->find("a"));  // not an object
}

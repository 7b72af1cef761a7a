/*
 * Checks the text helpers of Global: picking a plural form by language, filling values into marked
 * texts, and shortening large numbers. The first serves the second, as the index chosen for a
 * value decides which of the forms between slashes is used. All the calls are static and need no
 * services.
 */
#include "game/services/global.h"

#include <gtest/gtest.h>

using game::Global;

TEST(PluralForms, IndexPerLanguageFamily) {
    struct Case {
        const char* locale;
        double value;
        int want;
    };
    // In the Slavic rows the last two digits decide: 21 takes form 0, 22 form 1, but 11, 12, 14
    // and 111 take form 2. Sign is ignored and a fraction takes form 1. A region suffix as in
    // be_BY doesn't matter, and Japanese, Chinese and Korean always use form 0.
    for (auto [locale, value, want] : std::vector<Case>{
             {"ru", 1, 0},     {"ru", 21, 0},  {"ru", 11, 2},  {"ru", 2, 1},   {"ru", 22, 1},
             {"ru", 12, 2},    {"ru", 5, 2},   {"ru", 1.5, 1}, {"ru", 111, 2}, {"uk", 3, 1},
             {"be_BY", 14, 2}, {"ru", -21, 0}, {"en", 1, 0},   {"en", 0, 1},   {"en", 2, 1},
             {"en", 1.5, 1},   {"fr", -1, 0},  {"ja", 1, 0},   {"ja", 5, 0},   {"zh_CN", 2, 0},
             {"ko", 1.5, 0}})
        EXPECT_EQ(Global::get_plural_index(value, locale), want) << locale << " " << value;
}

TEST(PluralForms, ApplyFillsValuesAndChoices) {
    struct Case {
        const char* locale;
        const char* text;
        const char* v1;
        const char* v2;
        const char* want;
    };
    // {} and {p:...} read the first value, {2} and {p2:...} the second. So "+{} {p:shot/shots},
    // x{2} {p2:time/times}" with 2 and 1 becomes "+2 shots, x1 time". A value that isn't a number,
    // like abc, picks the second form in English, as 0 would.
    for (auto [locale, text, v1, v2, want] : std::vector<Case>{
             {"en", "Gain {} {p:ball/balls}", "1", "", "Gain 1 ball"},
             {"en", "Gain {} {p:ball/balls}", "3", "", "Gain 3 balls"},
             {"en", "+{} {p:shot/shots}, x{2} {p2:time/times}", "2", "1", "+2 shots, x1 time"},
             {"en", "x{} for {2} {p2:round/rounds}", "1.5", "4", "x1.5 for 4 rounds"},
             {"en", "No markers here", "5", "6", "No markers here"},
             // Empty values leave "{}" and pick the form for 1.
             {"en", "{} {p:ball/balls}", "", "", "{} ball"},
             // Fewer forms than the index: the last one.
             {"ru", "{} {p:шар/шара}", "5", "", "5 шара"},
             {"ru", "{} {p:шар/шара/шаров}", "5", "", "5 шаров"},
             {"ru", "{} {p:шар/шара/шаров}", "22", "", "22 шара"},
             // One form serves every number.
             {"en", "{} {p:points}", "1", "", "1 points"},
             // A choice with nothing between colon and brace is no choice.
             {"en", "a {p:} b", "2", "", "a {p:} b"},
             {"en", "{p:x/y} and {p:one/many}", "abc", "", "y and many"}})
        EXPECT_EQ(Global::apply_plural_forms(text, v1, v2, locale), want) << text;
}

TEST(NumberFormat, CompactTextWithSuffixes) {
    struct Case {
        int64_t value;
        int max_chars;
        const char* want;
    };
    // Numbers below 10000 stay whole, and so does the negative one. Above that, max_chars limits
    // digits and point without the suffix: 1234567 with 4 gives 1.23M. 999999 stays at 999k and
    // isn't rounded up to 1000k. After T the suffixes go on with a and b, so b is 10^18 and B is
    // 10^9.
    for (auto [value, chars, want] : std::vector<Case>{{0, 4, "0"},
                                                       {9999, 4, "9999"},
                                                       {-50000, 4, "-50000"},
                                                       {10000, 4, "10k"},
                                                       {12345, 4, "12.3k"},
                                                       {100000, 4, "100k"},
                                                       {123456, 4, "123k"},
                                                       {999999, 4, "999k"},
                                                       {1234567, 4, "1.23M"},
                                                       {1000000000000, 4, "1T"},
                                                       {123456, 6, "123.46k"},
                                                       {1500000000, 4, "1.5B"},
                                                       {1000000000000000, 4, "1a"},
                                                       {INT64_MAX, 4, "9.22b"}})
        EXPECT_EQ(Global::format_number(value, chars), want) << value;
    // The third argument limits the decimals: with 0, the 12.3k from the table becomes 12k.
    EXPECT_EQ(Global::format_number(12345, 4, 0), "12k");
}

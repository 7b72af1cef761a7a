/*
 * Checks plural choice in two layers: a number and a locale give the index of a form, and the text
 * filler uses such an index to replace each marker with one of its listed forms.
 */
#include "game/rules/plural_rules.h"

#include <gtest/gtest.h>

namespace rules = game::rules;

TEST(PluralForms, IndexPerLanguageFamily) {
    struct Case {
        const char* locale;
        double value;
        int want;
    };
    // In Russian the last two digits decide: 21 takes form 0 and 22 form 1, but 11, 12 and 111
    // take form 2. Fractions take form 1, the sign is ignored, and be_BY follows the same pattern
    // despite its region part. Japanese, Chinese and Korean have a single form, so their index
    // stays 0.
    for (auto [locale, value, want] : std::vector<Case>{
             {"ru", 1, 0},     {"ru", 21, 0},  {"ru", 11, 2},  {"ru", 2, 1},   {"ru", 22, 1},
             {"ru", 12, 2},    {"ru", 5, 2},   {"ru", 1.5, 1}, {"ru", 111, 2}, {"uk", 3, 1},
             {"be_BY", 14, 2}, {"ru", -21, 0}, {"en", 1, 0},   {"en", 0, 1},   {"en", 2, 1},
             {"en", 1.5, 1},   {"fr", -1, 0},  {"ja", 1, 0},   {"ja", 5, 0},   {"zh_CN", 2, 0},
             {"ko", 1.5, 0}})
        EXPECT_EQ(rules::get_plural_index(value, locale), want) << locale << " " << value;
}

TEST(PluralForms, ApplyFillsValuesAndChoices) {
    struct Case {
        const char* locale;
        const char* text;
        const char* v1;
        const char* v2;
        const char* want;
    };
    // A plain {} and {p:...} use the first value, {2} and {p2:...} the second. Values are inserted
    // as written, so "1.5" keeps its text. One that is not a number, such as "abc", takes the
    // plural form.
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
        EXPECT_EQ(rules::apply_plural_forms(text, v1, v2, locale), want) << text;
}

/*
 * Pins how large numbers are shortened to a few characters and a suffix.
 */
#include "game/rules/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace rules = game::rules;

TEST(NumberFormat, CompactTextWithSuffixes) {
    struct Case {
        int64_t value;
        int max_chars;
        const char* want;
    };
    // The limit covers digits and the decimal point but not the suffix: 12345 is 12.345 thousand
    // and becomes 12.3k. Trailing zeros go, as in 1.5B. 123.456 rounds to 123.46 when six
    // characters are allowed, yet 999999 stays 999k and does not roll over to 1000k. The negative
    // value stays in full even past the limit. After T the suffixes go on with a and b, each a
    // thousand times larger.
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
        EXPECT_EQ(rules::format_number(value, chars), want) << value;
    // A third argument of 0 leaves out the decimals that the default would show.
    EXPECT_EQ(rules::format_number(12345, 4, 0), "12k");
}

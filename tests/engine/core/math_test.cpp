/*
 * Checks edge cases of Vec2 directions and of Color hex text, where a failed parse gives an empty
 * optional rather than a color.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Color;
using engine::Vec2;

TEST(Vec2, ZeroLengthDirectionsAreZeroNotNan) {
    EXPECT_EQ(Vec2{}.normalized(), Vec2{});
    EXPECT_EQ(Vec2(3, 4).direction_to({3, 4}), Vec2{});
    Vec2 d = Vec2(0, 0).direction_to({0, 5});
    EXPECT_FLOAT_EQ(d.y, 1.0f);
}

TEST(Color, ParsesHexForms) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t rgba8;
    };
    // The packed value has red in the lowest byte and alpha in the highest: 00ff0080 becomes
    // 0x8000ff00, and six digits get alpha ff.
    for (auto [text, ok, rgba8] : std::vector<Case>{{"#ff0000", true, 0xff0000ff},
                                                    {"00ff0080", true, 0x8000ff00},
                                                    {"#12345", false, 0},
                                                    {"#zz0000", false, 0},
                                                    {"", false, 0}}) {
        auto c = Color::from_hex(text);
        ASSERT_EQ(c.has_value(), ok) << text;
        if (ok) {
            EXPECT_EQ(c->to_rgba8(), rgba8) << text;
        }
    }
    EXPECT_EQ(Color::from_hex("#d8342c")->to_hex(), "#d8342c");
}

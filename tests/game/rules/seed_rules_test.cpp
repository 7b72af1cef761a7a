/*
 * Checks how typed text becomes a seed and how an offset is added to one: whole numbers stand for
 * themselves, any other text tried here gives its hash plus 69.
 */
#include "game/rules/seed_rules.h"

#include "engine/core/text_hash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace rules = game::rules;

TEST(SeedRules, TypedTexts) {
    int64_t hashed = int64_t{engine::hash_text("42a")} + 69;
    struct Case {
        const char* text;
        int64_t seed;
    };
    for (auto [text, seed] :
         std::vector<Case>{{"42", 42},
                           {"+42", 42},
                           {"-42", -42},
                           {"42a", hashed},
                           {"", int64_t{engine::hash_text("")} + 69},
                           {"+", int64_t{engine::hash_text("+")} + 69},
                           {"99999999999999999999999",
                            int64_t{engine::hash_text("99999999999999999999999")} + 69}})
        EXPECT_EQ(rules::seed_from_text(text), seed) << text;
    // The sum wraps instead of overflowing: the first step past INT64_MAX is INT64_MIN, which
    // leaves 999 of the 1000.
    EXPECT_EQ(rules::seed_with_offset(INT64_MAX, 1000), INT64_MIN + 999);
    EXPECT_EQ(rules::seed_with_offset(-5, 1000 * 3), 2995);
}

/*
 * Checks MathUtils' random helpers: points in a ring, a total split into whole parts, and
 * generated ids. The first two draw from a generator the test passes in, built from a constant;
 * the ids take none and must leave the engine's shared generator as it was.
 */
#include "game/utils/math_utils.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using game::MathUtils;

TEST(MathUtils, RingPointsStayInsideTheRing) {
    engine::Random rng(4);
    for (int i = 0; i < 2000; ++i) {
        float length = MathUtils::randv_circle(1.0f, 100.0f, rng).length();
        // The length is computed again from rounded floats, so it may land a hair outside; the
        // slack is wider at 100, where floats are coarser.
        ASSERT_GE(length, 1.0f - 1e-4f);
        ASSERT_LE(length, 100.0f + 1e-3f);
    }
    // Equal radii shrink the ring to a circle.
    EXPECT_NEAR(MathUtils::randv_circle(5.0f, 5.0f, rng).length(), 5.0f, 1e-4f);
}

TEST(MathUtils, RandomPartsAreWholeAndAddUp) {
    engine::Random rng(9);
    bool saw_zero = false;
    for (int i = 0; i < 200; ++i) {
        auto parts = MathUtils::divide_into_random_parts(7, 3, rng);
        ASSERT_EQ(parts.size(), 3u);
        for (double p : parts) {
            ASSERT_EQ(p, std::floor(p));
            ASSERT_GE(p, 0.0);
            saw_zero |= p == 0.0;
        }
        // An exact comparison holds because small whole doubles add without rounding.
        ASSERT_EQ(std::accumulate(parts.begin(), parts.end(), 0.0), 7.0);
    }
    // Parts may be empty, as in 7 = 7 + 0 + 0.
    EXPECT_TRUE(saw_zero);
    EXPECT_EQ(MathUtils::divide_into_random_parts(7, 1, rng), std::vector<double>{7});
    EXPECT_TRUE(MathUtils::divide_into_random_parts(7, 0, rng).empty());
    EXPECT_TRUE(MathUtils::divide_into_random_parts(7, -2, rng).empty());
    EXPECT_EQ(MathUtils::divide_into_random_parts(0, 4, rng), std::vector<double>(4, 0.0));
}

TEST(MathUtils, UuidsAreVersionFourAndDistinct) {
    auto before = engine::Random::shared().get_state();
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string id = MathUtils::generate_uuid();
        ASSERT_EQ(id.size(), 36u);
        for (size_t dash : {8u, 13u, 18u, 23u}) ASSERT_EQ(id[dash], '-') << id;
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
    // Making an id must not shift the sequence other users of the shared generator see.
    EXPECT_EQ(engine::Random::shared().get_state(), before);
}

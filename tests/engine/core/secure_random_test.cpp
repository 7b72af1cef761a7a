/*
 * Checks that the operating system's random source fills buffers, gives different bytes on two
 * calls, accepts an empty span, and leaves the shared game generator's state unchanged.
 */
#include "engine/core/secure_random.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/random.h"

TEST(SecureRandom, FillsFromTheOsWithoutMovingTheGameStream) {
    auto before = engine::Random::shared().get_state();
    std::array<uint8_t, 16> a{}, b{};
    ASSERT_TRUE(engine::secure_random_bytes(a));
    ASSERT_TRUE(engine::secure_random_bytes(b));
    EXPECT_NE(a, b);
    EXPECT_TRUE(engine::secure_random_bytes(std::span<uint8_t>{}));
    EXPECT_EQ(engine::Random::shared().get_state(), before);
}

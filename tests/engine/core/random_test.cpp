/*
 * Pins down the numbers that Random produces, so that a change to the generator or to an operation
 * built on it shows up as a failed comparison. Frozen lists for three seeds are replayed operation
 * by operation, and further tests cover saved state, separate streams, range ends and empty input.
 * The generators under test have fixed seeds, so even the statistical checks repeat exactly.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

using engine::Random;

// These values are frozen: seeded runs, dailies and share codes replay from them.
struct Golden {
    int64_t seed;
    std::vector<uint32_t> randi;
    std::vector<float> randf;
    std::vector<float> randf_range;  // (-5, 5)
    std::vector<int64_t> dice;       // randi_range(1, 6)
    std::vector<int64_t> wide;       // randi_range(-1e12, 1e12)
    std::vector<int> pick;           // from {10, 20, 30, 40, 50}
    std::vector<size_t> weighted;    // weights {1, 0, 3, 6}
    std::vector<int> shuffled;       // 0..9
};

const std::vector<Golden>& goldens() {
    static const std::vector<Golden> cases{
        {0,
         {0x0a65ce7du, 0x97a1773eu, 0xc03f123au, 0xf1654d25u},
         {0.0406159163f, 0.592307508f, 0.750962377f},
         {-4.5938406f, 0.923075199f, 2.50962353f},
         {2, 5, 5, 4, 5, 2, 2, 1},
         {951836856295LL, 23175359712LL, -426707881727LL},
         {30, 40, 20, 20, 50, 40},
         {0, 3, 3, 3, 3, 2, 3, 3},
         {1, 8, 0, 5, 3, 6, 4, 2, 9, 7}},
        {12345,
         {0x8630b53au, 0x16ac2a2cu, 0xbade2d7fu, 0xd2f5adf8u},
         {0.52418071f, 0.0885645151f, 0.729952633f},
         {0.241806984f, -4.11435509f, 2.29952621f},
         {5, 5, 2, 1, 4, 1, 3, 1},
         {661052732563LL, 962901041832LL, 511687723028LL},
         {20, 10, 10, 20, 10, 50},
         {3, 0, 3, 3, 3, 3, 3, 0},
         {9, 1, 5, 0, 4, 3, 2, 8, 7, 6}},
        {-1,
         {0x39e777afu, 0x16f43572u, 0x1ff11270u, 0xbd64e37eu},
         {0.226188123f, 0.0896638036f, 0.124772191f},
         {-2.73811865f, -4.10336208f, -3.75227809f},
         {4, 5, 1, 1, 3, 3, 4, 4},
         {173668053033LL, 159985026074LL, -386770645320LL},
         {30, 40, 30, 30, 40, 30},
         {2, 0, 2, 3, 0, 0, 3, 3},
         {3, 8, 9, 1, 5, 6, 2, 0, 4, 7}},
    };
    return cases;
}

TEST(Random, MatchesThePublishedPcg32Sequence) {
    Random rng(42, 54);
    for (uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(rng.randi(), expected);
    }
}

TEST(Random, SeedsGiveFrozenValuesFromEveryOperation) {
    for (const Golden& g : goldens()) {
        SCOPED_TRACE(g.seed);
        // Each operation gets a new generator, so every list starts at the first draw of the seed
        // and one changed operation cannot shift the others.
        Random a(g.seed);
        for (uint32_t v : g.randi) EXPECT_EQ(a.randi(), v);
        Random b(g.seed);
        for (float v : g.randf) EXPECT_EQ(b.randf(), v);
        Random c(g.seed);
        // Seed 0 first gives randf 0.0406159163, and -5 + 10 * 0.0406159163 is about -4.59384, the
        // first value listed. The scaling may round, hence the looser comparison than for randf.
        for (float v : g.randf_range) EXPECT_FLOAT_EQ(c.randf_range(-5, 5), v);
        Random d(g.seed);
        for (int64_t v : g.dice) EXPECT_EQ(d.randi_range(1, 6), v);
        Random e(g.seed);
        // The span of about 2e12 is wider than 32 bits, so a single randi() could not reach all of
        // it.
        for (int64_t v : g.wide) EXPECT_EQ(e.randi_range(-1000000000000LL, 1000000000000LL), v);
        Random f(g.seed);
        std::vector<int> items{10, 20, 30, 40, 50};
        for (int v : g.pick) EXPECT_EQ(*f.pick(items), v);
        Random w(g.seed);
        std::vector<double> weights{1, 0, 3, 6};
        // Index 1 has weight 0 and is in none of the lists.
        for (size_t v : g.weighted) EXPECT_EQ(w.weighted_pick(weights), v);
        Random s(g.seed);
        std::vector<int> deck(10);
        std::iota(deck.begin(), deck.end(), 0);
        s.shuffle(deck);
        EXPECT_EQ(deck, g.shuffled);
    }
}

TEST(Random, SavedStateResumesTheSameSequence) {
    Random rng(777);
    for (int i = 0; i < 5; ++i) rng.randi();
    Random::State saved = rng.get_state();
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(rng.randi());

    // The other seed makes sure that a match can come from set_state() alone.
    Random restored(1);
    restored.set_state(saved);
    for (uint32_t v : first) EXPECT_EQ(restored.randi(), v);

    // Seeding again must also undo the 13 draws made so far, not just store the number.
    rng.seed(777);
    Random again(777);
    EXPECT_EQ(rng.get_state(), again.get_state());
    EXPECT_EQ(rng.get_seed(), 777);
}

TEST(Random, StreamsAndInstancesAreIndependent) {
    Random a(5), b(5), other_stream(5, 99);
    Random::shared().randi();  // drawing elsewhere never moves an instance
    EXPECT_EQ(a.randi(), b.randi());
    EXPECT_NE(Random(5).randi(), other_stream.randi());
}

TEST(Random, RangesStayInsideTheirEnds) {
    Random rng(3);
    bool seen_low = false, seen_high = false;
    // With five possible values, 2000 draws miss one end with a chance of about 0.8 to the power
    // 2000, so both ends must show up.
    for (int i = 0; i < 2000; ++i) {
        int64_t v = rng.randi_range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen_low |= v == -2;
        seen_high |= v == 2;
        int64_t swapped = rng.randi_range(9, 4);
        ASSERT_GE(swapped, 4);
        ASSERT_LE(swapped, 9);
        float f = rng.randf();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        ASSERT_LT(rng.randi_below(7), 7u);
    }
    EXPECT_TRUE(seen_low && seen_high);
    EXPECT_EQ(rng.randi_range(4, 4), 4);
    EXPECT_EQ(rng.randi_below(0), 0u);
    // The range holds 2^64 values, one more than uint64_t can count, so a plain end - start + 1
    // would wrap to 0.
    int64_t whole = rng.randi_range(INT64_MIN, INT64_MAX);  // the full range must not overflow
    (void)whole;
}

TEST(Random, EmptyOrWeightlessChoicesGiveNothing) {
    Random rng(8);
    EXPECT_EQ(rng.pick(std::vector<int>{}), nullptr);
    EXPECT_FALSE(rng.pick_index(0).has_value());
    EXPECT_FALSE(rng.weighted_pick(std::vector<double>{}).has_value());
    EXPECT_FALSE(rng.weighted_pick(std::vector<double>{0, -1, std::nan("")}).has_value());
    // Negative and NaN weights count as zero, which leaves index 2 as the single choice.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(rng.weighted_pick(std::vector<float>{0, -3, 2, std::nanf("")}), 2u);
    }
    std::vector<int> one{42};
    rng.shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(Random, WeightedPickFollowsTheWeights) {
    Random rng(11);
    std::vector<int> counts(3);
    // The weights add up to 10, giving shares of 0.1, 0.2 and 0.7. Over 30000 draws the widest
    // standard deviation is about 0.0027, so the tolerance of 0.015 is more than five times that.
    for (int i = 0; i < 30000; ++i) ++counts[*rng.weighted_pick(std::vector<double>{1, 2, 7})];
    EXPECT_NEAR(counts[0] / 30000.0, 0.1, 0.015);
    EXPECT_NEAR(counts[1] / 30000.0, 0.2, 0.015);
    EXPECT_NEAR(counts[2] / 30000.0, 0.7, 0.015);
}

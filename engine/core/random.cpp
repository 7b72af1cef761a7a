/*
 * Produces repeatable pseudo-random numbers from a 64-bit state and an odd increment. The integer,
 * float and weighted picks all draw through randi, which advances the state, so the same seed and
 * stream with the same calls give the same results. A change in how many draws a method makes
 * therefore shifts everything drawn after it.
 */
#include "engine/core/random.h"

#include <array>

#include "engine/core/secure_random.h"

namespace engine {

namespace {
constexpr uint64_t MULTIPLIER = 6364136223846793005ULL;
}

Random::Random() {
    seed(0);
}

Random::Random(int64_t seed_value, uint64_t stream) {
    seed(seed_value, stream);
}

Random& Random::shared() {
    static Random instance;
    return instance;
}

void Random::seed(int64_t seed_value, uint64_t stream) {
    seed_ = seed_value;
    state_ = 0;
    // The low bit is forced on because the generator reaches its full period only with an odd
    // increment: stream 0 gives 1, stream 5 gives 11.
    increment_ = (stream << 1u) | 1u;
    // From state 0 this step leaves the state equal to the increment; the seed is then added and a
    // second step mixes it in.
    randi();
    state_ += static_cast<uint64_t>(seed_value);
    randi();
}

void Random::randomize() {
    std::array<uint8_t, 8> bytes{};
    uint64_t value = 0;
    if (secure_random_bytes(bytes)) {
        for (uint8_t b : bytes) value = (value << 8u) | b;
    } else {
        // No secure source: any changing number will do for a game that needs no replay.
        value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&value)) ^ state_;
    }
    seed(static_cast<int64_t>(value));
}

void Random::set_state(State state) {
    state_ = state.state;
    increment_ = state.increment | 1u;
}

uint32_t Random::randi() {
    uint64_t old = state_;
    state_ = old * MULTIPLIER + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32 into 0 when rot is 0, since shifting a 32-bit value by 32
    // is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint32_t Random::randi_below(uint32_t bound) {
    if (bound == 0) return 0;
    // Values below 2^32 mod bound would make the low results more likely.
    uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        uint32_t r = randi();
        // With bound 10 the threshold is 6: results 0 to 5 are drawn again, leaving 4294967290
        // values, an exact multiple of 10.
        if (r >= threshold) return r % bound;
    }
}

uint64_t Random::randi_below64(uint64_t bound) {
    // Small bounds take one draw per attempt instead of two.
    if (bound <= UINT32_MAX) return randi_below(static_cast<uint32_t>(bound));
    uint64_t threshold = (0u - bound) % bound;
    for (;;) {
        uint64_t hi = randi();
        uint64_t r = (hi << 32u) | randi();
        if (r >= threshold) return r % bound;
    }
}

int64_t Random::randi_range(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    // Unsigned subtraction avoids signed overflow: -3 to 3 gives span 6, hence 7 values. For the
    // full 64-bit range span + 1 would wrap to 0, so that case takes raw bits.
    uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    uint64_t offset = span == UINT64_MAX ? (static_cast<uint64_t>(randi()) << 32u) | randi()
                                         : randi_below64(span + 1);
    return static_cast<int64_t>(static_cast<uint64_t>(a) + offset);
}

float Random::randf() {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(randi() >> 8u) * (1.0f / 16777216.0f);
}

float Random::randf_range(float a, float b) {
    return a + (b - a) * randf();
}

std::optional<size_t> Random::pick_index(size_t count) {
    if (count == 0) return std::nullopt;
    return static_cast<size_t>(randi_below64(count));
}

// Weights that are not positive are skipped in both passes. With weights 1, 0, 3 the total is 4,
// and a target of 2.5 passes the first sum of 1 and picks index 2.
template <class W>
std::optional<size_t> Random::_weighted_pick(std::span<const W> weights) {
    double total = 0.0;
    std::optional<size_t> last_positive;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            total += static_cast<double>(weights[i]);
            last_positive = i;
        }
    }
    if (!last_positive) return std::nullopt;
    double target = static_cast<double>(randi()) * (1.0 / 4294967296.0) * total;
    double cumulative = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            cumulative += static_cast<double>(weights[i]);
            if (target < cumulative) return i;
        }
    }
    // Rounding can leave the target at the very top of the sum.
    return last_positive;
}

std::optional<size_t> Random::weighted_pick(std::span<const double> weights) {
    return _weighted_pick(weights);
}

std::optional<size_t> Random::weighted_pick(std::span<const float> weights) {
    return _weighted_pick(weights);
}

}  // namespace engine

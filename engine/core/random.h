#pragma once
// Seedable pseudo-random numbers that come out the same on every platform and standard library.
// Dailies, seeded runs, saved runs and share codes replay from these streams, so the generator
// and every operation below are frozen: changing one changes every seeded game ever shared.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// PCG32 (XSH-RR output over a 64-bit linear congruential state) with our own distributions.
/// Never mix in std:: distributions or std::shuffle: their results differ between libraries.
class Random {
public:
    /// The stream used when none is given.
    static constexpr uint64_t DEFAULT_STREAM = 0xda3e39cb94b95bdbULL;

    /// The whole position of a generator; saving and restoring it resumes the same sequence.
    struct State {
        uint64_t state = 0;
        uint64_t increment = 0;
        bool operator==(const State&) const = default;
    };

    /// A generator seeded with 0 on the default stream.
    Random();
    explicit Random(int64_t seed_value, uint64_t stream = DEFAULT_STREAM);

    /// The generator the game draws from when it needs no stream of its own.
    static Random& shared();

    /// Restarts the sequence from `seed_value`; the same seed and stream give the same numbers.
    void seed(int64_t seed_value, uint64_t stream = DEFAULT_STREAM);
    /// The seed last given (0 for a default-made generator).
    int64_t get_seed() const { return seed_; }
    /// Seeds from the operating system's secure source, for games that need no replay.
    void randomize();

    State get_state() const { return {state_, increment_}; }
    /// Resumes a saved position; an even increment (never produced by seeding) is made odd.
    void set_state(State state);

    /// A uniform 32-bit number.
    uint32_t randi();
    /// A uniform number in [0, bound); 0 when bound is 0. Unbiased (rejection sampling).
    uint32_t randi_below(uint32_t bound);
    /// A uniform integer in [a, b], both ends included. When a > b the ends are swapped.
    int64_t randi_range(int64_t a, int64_t b);
    /// A uniform float in [0, 1), with 24 bits of resolution.
    float randf();
    /// A uniform float between a and b (a included); a > b is allowed and mirrors the range.
    float randf_range(float a, float b);

    /// A uniform index in [0, count); nothing when count is 0.
    std::optional<size_t> pick_index(size_t count);
    /// A uniform element of `items`; null when it is empty.
    template <class T>
    const T* pick(std::span<const T> items) {
        auto index = pick_index(items.size());
        return index ? &items[*index] : nullptr;
    }
    template <class T>
    const T* pick(const std::vector<T>& items) {
        return pick(std::span<const T>(items));
    }

    /// An index drawn with probability proportional to its weight. Negative and NaN weights
    /// count as 0; nothing when no weight is positive.
    std::optional<size_t> weighted_pick(std::span<const double> weights);
    std::optional<size_t> weighted_pick(std::span<const float> weights);

    /// Fisher-Yates, from the last element down.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = randi_below(static_cast<uint32_t>(i));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

private:
    template <class W>
    std::optional<size_t> _weighted_pick(std::span<const W> weights);
    uint64_t randi_below64(uint64_t bound);

    uint64_t state_ = 0;
    uint64_t increment_ = 0;
    int64_t seed_ = 0;
};

}  // namespace engine

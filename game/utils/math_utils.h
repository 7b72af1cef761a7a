#pragma once
// Random helpers for the table: spots in a ring, a total split into whole shares, run ids.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace game {

class MathUtils {
public:
    /// A point spread evenly over the area of the ring between the two radii, around the origin.
    static engine::Vec2 randv_circle(float min_radius = 1.0f, float max_radius = 1.0f,
                                     engine::Random& rng = engine::Random::shared());

    /// `n` whole shares of `total` (taken as a whole number), each possibly 0, that add up to it;
    /// empty for n <= 0 and {total} for n = 1.
    static std::vector<double> divide_into_random_parts(
        double total, int n, engine::Random& rng = engine::Random::shared());

    /// A random version-4 UUID in lower-case 8-4-4-4-12 form, from the secure source; the game
    /// streams are never drawn from.
    static std::string generate_uuid();
    /// a + b, held at the ends of the 64-bit range instead of wrapping: lifetime counters stop
    /// at the largest value rather than turning negative.
    static int64_t saturating_add(int64_t a, int64_t b);
};

}  // namespace game

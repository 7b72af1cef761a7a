#pragma once
// Score arithmetic that cannot overflow: content and abilities can push scores and multipliers
// to any size, and a score past the cap is worth no more than the cap.

#include <cstdint>

namespace game::rules {

/// a + b, held at the ends of the 64-bit range.
int64_t saturating_add(int64_t a, int64_t b);
/// floor(value) as a score: held within the score cap either way; not a number scores 0.
int64_t floor_score(double value);

}  // namespace game::rules

/*
 * Keeps score arithmetic in range, holding sums at the 64-bit limits and floating-point values at
 * the score cap.
 */
#include "game/rules/score_math.h"

#include "game/data/ball_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::rules {

int64_t saturating_add(int64_t a, int64_t b) {
    int64_t sum;
    // Overflow needs two operands of the same sign, so b alone tells which end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

int64_t floor_score(double value) {
    // std::clamp would let NaN through to the integer cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr auto CAP = static_cast<double>(BallItem::SCORE_CAP);
    return static_cast<int64_t>(std::floor(std::clamp(value, -CAP, CAP)));
}

}  // namespace game::rules

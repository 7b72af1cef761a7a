#pragma once
// A share of a score as the abilities take it: the product worked out in floating point, in
// the order its factors are written, rounded up and held within the score cap.

#include <cstdint>

namespace game::rules {

/// ceil(value), 0 for NaN, saturated at the score cap at both ends.
int64_t ceil_score(double value);

}  // namespace game::rules

#pragma once
// The seasonal ball sets a date brings.

#include "engine/core/clock.h"

#include <string>
#include <vector>

namespace game::rules {

inline constexpr const char* SEASONAL_SET_CHRISTMAS = "CHRISTMAS";

/// Seasonal sets of a date: "CHRISTMAS" in December.
std::vector<std::string> get_seasonal_sets_for_date(const engine::DateTime& date);

}  // namespace game::rules

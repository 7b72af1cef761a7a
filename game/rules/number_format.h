#pragma once
// The compact text of large numbers that every score, price and multiplier label shows.

#include <cstdint>
#include <string>

namespace game::rules {

/// Compact text of a number: plain below 10000, else "12.3k", "1.23M", "999k", ...
std::string format_number(int64_t value, int max_chars = 4, int max_decimals = 2);

}  // namespace game::rules

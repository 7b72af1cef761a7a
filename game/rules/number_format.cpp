/*
 * Divides a large number by 1000 until it is below 1000, then keeps as many decimals as the width
 * allows.
 */
#include "game/rules/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace game::rules {

namespace {

constexpr std::array<const char*, 10> NUMBER_SUFFIXES = {"",  "k", "M", "B", "T",
                                                         "a", "b", "c", "d", "e"};

}  // namespace

std::string format_number(int64_t value, int max_chars, int max_decimals) {
    // Negative numbers leave here too, written in full.
    if (value < 10000) return fmt::format("{}", value);
    double f = static_cast<double>(value);
    size_t suffix = 0;
    while (f >= 1000.0 && suffix < NUMBER_SUFFIXES.size() - 1) {
        f /= 1000.0;
        ++suffix;
    }
    int whole_digits = static_cast<int>(fmt::format("{}", static_cast<int64_t>(f)).size());
    // One character goes to the point, none is counted for the suffix: 12345 is 12.345, and 4 - 2
    // - 1 leaves one decimal, so 12.3k.
    int room = max_chars - whole_digits - 1;
    int decimals = std::clamp(max_decimals, 0, std::max(0, room));
    // Cut and not rounded, so 999999 stays 999k.
    if (decimals == 0) return fmt::format("{}{}", static_cast<int64_t>(f), NUMBER_SUFFIXES[suffix]);
    double step = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::floor(f * step + 0.5) / step, decimals);
    // Shortest form: 12.30 is written 12.3 and 10.00 is written 10.
    text.erase(text.find_last_not_of('0') + 1);
    // 99999 rounds to 100.0 and ends as 100k.
    if (text.back() == '.') text.pop_back();
    return text + NUMBER_SUFFIXES[suffix];
}

}  // namespace game::rules

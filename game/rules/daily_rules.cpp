/*
 * Plain arithmetic that turns a weekday into a level, a level into money and tickets, and a
 * required score into medals.
 */
#include "game/rules/daily_rules.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

int get_daily_level(int weekday) {
    // Sunday, 0, becomes -1 and wraps to 6, giving level 11.
    int monday_first = weekday - 1;
    if (monday_first < 0) monday_first += 7;
    return 5 + monday_first;
}

int64_t get_daily_money(int level) {
    return int64_t{level} * 10;
}

int get_daily_snacks(int level) {
    return std::clamp(1 + level / 3, 0, 4);
}

int get_daily_cocktails(int level) {
    return std::clamp(level / 3, 0, 4);
}

std::array<int64_t, 4> get_daily_thresholds(int64_t required) {
    auto part = [&](double factor) {
        return static_cast<int64_t>(std::llround(static_cast<double>(required) * factor));
    };
    // Must ascend, since the medal count stops at the first threshold missed: 10 gives 3, 5, 10
    // and 20.
    return {part(0.25), part(0.5), required, part(2.0)};
}

int get_medal_from_score_and_thresholds(int64_t score, const std::array<int64_t, 4>& thresholds) {
    int medal = 0;
    while (medal < 4 && score >= thresholds[medal]) ++medal;
    return medal;
}

}  // namespace game::rules

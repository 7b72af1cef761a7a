#pragma once
// The daily challenge's numbers: its difficulty, its level by weekday, its starting money and
// tickets, and the medals a score earns.

#include "engine/core/clock.h"

#include <array>
#include <cstdint>

namespace game::rules {

inline constexpr const char* DAILY_DIFFICULTY_ID = "diff_3";

inline const char* get_daily_diff_id() {
    return DAILY_DIFFICULTY_ID;
}
/// The daily's level by weekday, 0 = Sunday .. 6 = Saturday: Monday 5 up to Sunday 11.
int get_daily_level(int weekday);
inline int get_daily_level(const engine::DateTime& date) {
    return get_daily_level(date.weekday);
}
int64_t get_daily_money(int level);
int get_daily_snacks(int level);
int get_daily_cocktails(int level);
/// Bronze, silver, gold and diamond scores for a round requiring `required`.
std::array<int64_t, 4> get_daily_thresholds(int64_t required);
/// 0 (none) to 4 (diamond): how many thresholds the score reaches.
int get_medal_from_score_and_thresholds(int64_t score, const std::array<int64_t, 4>& thresholds);

}  // namespace game::rules

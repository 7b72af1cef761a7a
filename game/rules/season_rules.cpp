/*
 * Chooses seasonal ball sets from the month alone; outside December the list is empty.
 */
#include "game/rules/season_rules.h"

namespace game::rules {

std::vector<std::string> get_seasonal_sets_for_date(const engine::DateTime& date) {
    if (date.month == 12) return {SEASONAL_SET_CHRISTMAS};
    return {};
}

}  // namespace game::rules

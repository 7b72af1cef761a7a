/*
 * Judges whether two balls may be mixed and works out the result; get_mix_recipe relies on both
 * balls having data, which can_mix checks.
 */
#include "game/rules/mix_rules.h"

#include "game/rules/score_math.h"

namespace game::rules {

bool can_mix(const BallItem* left, const BallItem* right) {
    if (!left || !right || !left->data || !right->data) return false;
    if (left->is_mixed() || right->is_mixed()) return false;
    return !left->has_id(right->data->id);
}

bool is_mix_illegal(const BallItem* left, const BallItem* right) {
    if (!left || !right || !left->data || !right->data) return false;
    return left->is_mixed() || right->is_mixed() || left->data->id == right->data->id;
}

int get_mix_level(int left_level, int right_level) {
    const int sum = left_level + right_level;
    // The remainder rounds up: levels 2 and 3 give 5 / 2 + 1 = 3.
    return sum / 2 + sum % 2;
}

MixRecipe get_mix_recipe(const BallItem& left, const BallItem& right) {
    // Saturating sums keep two huge scores from overflowing.
    return {left.data->id, right.data->id, get_mix_level(left.level, right.level),
            saturating_add(left.get_nontemp_score(), right.get_nontemp_score()),
            saturating_add(left.temp_extra_score, right.temp_extra_score)};
}

}  // namespace game::rules

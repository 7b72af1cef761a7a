#include "game/rules/mix_rules.h"

#include "engine/core/log.h"
#include "game/rules/score_math.h"
#include "game/services/ball_database.h"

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
    return sum / 2 + sum % 2;
}

MixRecipe get_mix_recipe(const BallItem& left, const BallItem& right) {
    return {left.data->id, right.data->id, get_mix_level(left.level, right.level),
            saturating_add(left.get_nontemp_score(), right.get_nontemp_score()),
            saturating_add(left.temp_extra_score, right.temp_extra_score)};
}

BallItemPtr make_mixed_item(const MixRecipe& recipe) {
    BallDatabase::Mix mix =
        BallDatabase::get().get_mix(recipe.first_id, recipe.second_id, recipe.level);
    if (!mix.item) {
        engine::Log::error("%s", mix.error);
        return nullptr;
    }
    mix.item->set_base_score(recipe.base_score);
    mix.item->add_temp_extra_score(recipe.temp_extra_score);
    mix.item->number_ball_after_mix();
    return mix.item;
}

}  // namespace game::rules

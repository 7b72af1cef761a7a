#pragma once
// What the cocktail bar makes of two balls: whether they may be mixed, and the mixed item's
// sides, level and scores. The left ball gives the first side, the right one the mixed-in side.

#include "game/data/ball_item.h"

#include <cstdint>
#include <string>

namespace game::rules {

struct MixRecipe {
    std::string first_id;
    std::string second_id;
    int level = 1;
    /// The two permanent scores, buffs included, summed.
    int64_t base_score = 0;
    /// The two temporary scores, summed.
    int64_t temp_extra_score = 0;
};

/// Both there, neither mixed already, and the left one does not carry the right one's main id.
bool can_mix(const BallItem* left, const BallItem* right);
/// Both there, and one of them mixed already or both the same ball: the bar crosses them out.
/// One ball or none is never illegal.
bool is_mix_illegal(const BallItem* left, const BallItem* right);
/// The mean of the two levels, rounded up.
int get_mix_level(int left_level, int right_level);
/// The recipe of two balls that `can_mix`; the ball database makes its item.
MixRecipe get_mix_recipe(const BallItem& left, const BallItem& right);

}  // namespace game::rules

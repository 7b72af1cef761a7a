#pragma once
// The score a round requires: the square of its effective round, scaled by the difficulty's and
// the cue's whole percents.

#include "game/data/cue_resource.h"

#include <cstdint>

namespace game::rules {

/// What a difficulty's or a cue's whole percent on the required score may be: a requirement
/// never turns negative, and both at the largest still multiply in 64 bits.
inline constexpr int MIN_SCORE_REQUIREMENT_MODIFIER = -99;
inline constexpr int MAX_SCORE_REQUIREMENT_MODIFIER = 100'000;

/// The round the required score is computed from: L + 1, growing fast past level 20.
double effective_round(int level);
/// floor(r^2 * multiplier), saturating at the score cap.
int64_t req_score_mult(double round, double multiplier);
/// The requirement multiplier of a difficulty's and an optional cue's whole percents.
double score_multiplier(int difficulty_percent, const CueResource* cue);
int64_t get_required_score(int level, int difficulty_percent, const CueResource* cue);

}  // namespace game::rules

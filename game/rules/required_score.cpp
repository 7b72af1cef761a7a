#include "game/rules/required_score.h"

#include "game/data/ball_item.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

namespace {

// Last level on the ordinary curve; past it the effective round grows by powers of two.
constexpr int LAST_PLAIN_LEVEL = 20;

}  // namespace

double effective_round(int level) {
    if (level <= LAST_PLAIN_LEVEL) return level + 1.0;
    int e = level - LAST_PLAIN_LEVEL;
    return level + 1.0 + std::floor(std::ldexp(1.0, e) / 2.0);
}

int64_t req_score_mult(double round, double multiplier) {
    double score = std::floor(round * round * multiplier);
    // Endless levels outgrow any score long before 64 bits would; past the cap no score can
    // reach them anyway.
    if (!(score < static_cast<double>(BallItem::SCORE_CAP))) return BallItem::SCORE_CAP;
    return std::max<int64_t>(0, static_cast<int64_t>(score));
}

double score_multiplier(int difficulty_percent, const CueResource* cue) {
    if (cue && cue->score_requirement_modifier != 0)
        return static_cast<double>((100 + int64_t{difficulty_percent}) *
                                   (100 + int64_t{cue->score_requirement_modifier})) /
               10000.0;
    return 1 + difficulty_percent / 100.0;
}

int64_t get_required_score(int level, int difficulty_percent, const CueResource* cue) {
    return req_score_mult(effective_round(level), score_multiplier(difficulty_percent, cue));
}

}  // namespace game::rules

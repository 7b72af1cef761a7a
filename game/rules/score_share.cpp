/*
 * Rounds a score up to an integer, settling NaN and out-of-range values first because casting them
 * would be undefined.
 */
#include "game/rules/score_share.h"

#include <cmath>

#include "game/data/ball_item.h"

namespace game::rules {

int64_t ceil_score(double value) {
    if (std::isnan(value)) return 0;
    const double cap = static_cast<double>(BallItem::SCORE_CAP);
    const double up = std::ceil(value);
    if (!(up < cap)) return BallItem::SCORE_CAP;
    if (!(up > -cap)) return -BallItem::SCORE_CAP;
    return static_cast<int64_t>(up);
}

}  // namespace game::rules

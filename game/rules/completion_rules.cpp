#include "game/rules/completion_rules.h"

#include <algorithm>
#include <cmath>

namespace game::rules {

namespace {

constexpr double CROWN_WEIGHT = 0.5;
constexpr double GALLERY_WEIGHT = 0.25;
constexpr double ACHIEVEMENT_WEIGHT = 0.25;
constexpr double WHOLE_EPSILON = 1e-6;

}  // namespace

double game_completion(double crown_share, double gallery_share, double achievement_share) {
    const double completion = crown_share * CROWN_WEIGHT + gallery_share * GALLERY_WEIGHT +
                              achievement_share * ACHIEVEMENT_WEIGHT;
    return std::abs(completion - 1.0) < WHOLE_EPSILON ? 1.0 : completion;
}

int completion_percent(double completion) {
    // A hair over, so that a share a float cannot hold exactly (0.29) keeps its percent.
    return static_cast<int>(std::floor(std::clamp(completion, 0.0, 1.0) * 100.0 + 1e-9));
}

double share(double part, double whole) {
    return whole > 0.0 ? std::clamp(part / whole, 0.0, 1.0) : 1.0;
}

}  // namespace game::rules

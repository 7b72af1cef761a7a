#pragma once
// The game completion the statistics show: the crowns count for half, the gallery and the
// achievements for a quarter each.

namespace game::rules {

/// Each share is from 0 to 1. Within a rounding error of the whole, it is the whole.
double game_completion(double crown_share, double gallery_share, double achievement_share);
/// The whole percent of a completion, rounded down (99.5 % shows 99).
int completion_percent(double completion);
/// `part` of `whole`; nothing to have counts as all of it.
double share(double part, double whole);

}  // namespace game::rules

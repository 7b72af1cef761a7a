#pragma once
// The run a creative deck starts: a fixed seed, a late round with little money, the one ball in
// the middle of the rack, no snacks; the player builds the rest with the creative picker.

#include "game/data/run_state.h"

#include <string>

namespace game {

constexpr const char* CREATIVE_DECK = "Z_CREATIVE";
/// The creative run plays the difficulty at this index, in id order, whichever is shown.
constexpr int CREATIVE_DIFFICULTY_INDEX = 4;

/// The starting state of a creative run on the difficulty `difficulty_id`.
RunStatePtr make_creative_run_state(const std::string& difficulty_id);

}  // namespace game

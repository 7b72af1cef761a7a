#pragma once
// The names players read for the rarities.

#include "game/data/rarity.h"

#include <string>

namespace game::rules {

/// The translated name of a rarity ("RARITY_COMMON", ...).
std::string get_rarity_name(RARITY rarity);

}  // namespace game::rules

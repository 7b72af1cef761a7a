/*
 * Answers per-level questions from small tables and remainders, with no state of its own. Ticket
 * and cocktail rounds repeat every ten levels, while shots stop growing at the table's last entry.
 * Cube levels follow a spacing taken from the difficulty, unless the special seed overrides it.
 */
#include "game/rules/round_rules.h"

#include "game/rules/seed_rules.h"

#include <algorithm>

namespace game::rules {

namespace {

// Spots are numbered row by row from the apex: 0, then 1-2, 3-5, 6-9 and 10-14. The relation is
// symmetric, so an edit to one row needs its counterpart in the other.
const std::array<std::vector<int>, 15> RACK_NEIGHBOURS = {{
    {1, 2},
    {0, 2, 3, 4},
    {0, 1, 4, 5},
    {1, 4, 6, 7},
    {1, 2, 3, 5, 7, 8},
    {2, 4, 8, 9},
    {3, 7, 10, 11},
    {3, 4, 6, 8, 11, 12},
    {4, 5, 7, 9, 12, 13},
    {5, 8, 13, 14},
    {6, 11},
    {6, 7, 10, 12},
    {7, 8, 11, 13},
    {8, 9, 12, 14},
    {9, 13},
}};

constexpr std::array<bool, 10> SNACK_TICKET_LEVELS = {false, true,  false, true,  false,
                                                      true,  false, true,  false, true};
constexpr std::array<bool, 10> COCKTAIL_LEVELS = {false, false, false, true,  false,
                                                  false, true,  false, false, true};

// C++ remainders keep the sign of the dividend; adding 10 keeps the table index in 0..9, so level
// -1 gives 9.
int level_mod_10(int level) {
    return ((level % 10) + 10) % 10;
}

// A difficulty's cube rhythm: one cube level every this many levels, 0 for none.
int cube_level_spacing(const DifficultyResource* difficulty) {
    if (!difficulty) return 0;
    if (difficulty->cursedBallAmount == 1) return 4;
    if (difficulty->cursedBallAmount == 2) return 3;
    return 0;
}

}  // namespace

int get_shots_for_level(int level) {
    return SHOTS_PER_ROUND[std::clamp(level, 0, static_cast<int>(SHOTS_PER_ROUND.size()) - 1)];
}

const std::vector<int>& get_adjacent_indices(int spot) {
    static const std::vector<int> none;
    if (spot < 0 || spot >= static_cast<int>(RACK_NEIGHBOURS.size())) return none;
    return RACK_NEIGHBOURS[spot];
}

std::array<int, 2> get_adjacent_indices_pockets(int pocket) {
    // Pocket 0 gives {5, 1}: the added 6 keeps the previous index from going negative.
    return {((pocket - 1) % 6 + 6) % 6, ((pocket + 1) % 6 + 6) % 6};
}

bool does_level_give_snack_ticket(int level) {
    return SNACK_TICKET_LEVELS[level_mod_10(level)];
}

bool does_level_unlock_cocktail(int level) {
    return COCKTAIL_LEVELS[level_mod_10(level)];
}

// Counts from the next level, so the result is at least 1 even on a cocktail level: level 3 gives
// 3 (level 6), level 9 gives 4 (level 13). The loop ends because the table has true entries.
int get_rounds_left_for_cocktail(int level) {
    int k = 1;
    while (!does_level_unlock_cocktail(level + k)) ++k;
    return k;
}

int get_target_round_from_diff(const DifficultyResource& difficulty) {
    return difficulty.numRounds;
}

bool is_cocktail_available_for_diff(const DifficultyResource* difficulty) {
    return difficulty && difficulty->hasCocktailBar;
}

bool is_tapas_available_for_diff(const DifficultyResource* difficulty) {
    return difficulty && difficulty->has_tapas_bar;
}

int get_cursed_ball_gain_for_level(int level, const DifficultyResource* difficulty,
                                   std::string_view seed_text) {
    if (is_special_seed(seed_text)) return level == 0 ? 1 : 0;
    int every = cube_level_spacing(difficulty);
    return every > 0 && (level + 1) % every == 0 ? 1 : 0;
}

// Running total of the gains above for levels from 0: with a spacing of 4, levels 3 and 7 each
// gain one, and level 7 gives 8 / 4 = 2. Change both together.
int get_cursed_ball_amount_for_level(int level, const DifficultyResource* difficulty,
                                     std::string_view seed_text) {
    if (is_special_seed(seed_text)) return 1;
    int every = cube_level_spacing(difficulty);
    return every > 0 ? (level + 1) / every : 0;
}

}  // namespace game::rules

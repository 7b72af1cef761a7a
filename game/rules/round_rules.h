#pragma once
// The fixed rules of a run's rounds: shots, rack and pocket neighbours, ticket rounds, the target
// round, the bars a difficulty has and the cubes it asks for. Levels count from 0: level L is round
// L + 1 as the player sees it.

#include "game/data/difficulty_resource.h"

#include <array>
#include <string_view>
#include <vector>

namespace game::rules {

inline constexpr std::array<int, 10> SHOTS_PER_ROUND = {5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
inline constexpr int MAX_SHOTS_POSSIBLE = 20;
/// What a difficulty's or a cue's shots modifier may be: alone it leaves the first round at
/// least one shot and starts it within the shot cap.
inline constexpr int MIN_SHOTS_MODIFIER = 1 - SHOTS_PER_ROUND.front();
inline constexpr int MAX_SHOTS_MODIFIER = MAX_SHOTS_POSSIBLE - SHOTS_PER_ROUND.front();
/// The most a round starts with: its level's shots with both modifiers at their largest.
inline constexpr int MAX_STARTING_SHOTS = SHOTS_PER_ROUND.back() + 2 * MAX_SHOTS_MODIFIER;
/// A difficulty's rounds and hearts: a run has a round to win and a heart to lose, and no more
/// than can be played or shown.
inline constexpr int MAX_ROUNDS = 100;
inline constexpr int MAX_HP = 10;

/// The shots a round of that level starts with, before difficulty and cue modifiers.
int get_shots_for_level(int level);
/// The neighbours of a rack spot (0..14) in table order; none outside the rack.
const std::vector<int>& get_adjacent_indices(int spot);
/// The previous and the next pocket on the ring of six.
std::array<int, 2> get_adjacent_indices_pockets(int pocket);
bool does_level_give_snack_ticket(int level);
bool does_level_unlock_cocktail(int level);
int get_rounds_left_for_cocktail(int level);

int get_target_round_from_diff(const DifficultyResource& difficulty);
bool is_cocktail_available_for_diff(const DifficultyResource* difficulty);
bool is_tapas_available_for_diff(const DifficultyResource* difficulty);

/// Cube levels added at a level: with the special seed one at level 0 only.
int get_cursed_ball_gain_for_level(int level, const DifficultyResource* difficulty,
                                   std::string_view seed_text);
/// Cube levels a run must hold at a level.
int get_cursed_ball_amount_for_level(int level, const DifficultyResource* difficulty,
                                     std::string_view seed_text);

}  // namespace game::rules

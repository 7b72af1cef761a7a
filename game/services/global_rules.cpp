// The fixed rules of a run: rack and pocket neighbours, shots, tickets, cubes, required scores and
// the daily challenge's numbers.

#include "game/run/ball_item.h"
#include "game/services/global.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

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

// Last level on the ordinary curve; past it the effective round grows by powers of two.
constexpr int LAST_PLAIN_LEVEL = 20;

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

int Global::get_shots_for_level(int level) {
    return SHOTS_PER_ROUND[std::clamp(level, 0, static_cast<int>(SHOTS_PER_ROUND.size()) - 1)];
}

const std::vector<int>& Global::get_adjacent_indices(int spot) {
    static const std::vector<int> none;
    if (spot < 0 || spot >= static_cast<int>(RACK_NEIGHBOURS.size())) return none;
    return RACK_NEIGHBOURS[spot];
}

std::array<int, 2> Global::get_adjacent_indices_pockets(int pocket) {
    return {((pocket - 1) % 6 + 6) % 6, ((pocket + 1) % 6 + 6) % 6};
}

bool Global::does_level_give_snack_ticket(int level) {
    return SNACK_TICKET_LEVELS[level_mod_10(level)];
}

bool Global::does_level_unlock_cocktail(int level) {
    return COCKTAIL_LEVELS[level_mod_10(level)];
}

int Global::get_rounds_left_for_cocktail(int level) {
    int k = 1;
    while (!does_level_unlock_cocktail(level + k)) ++k;
    return k;
}

double Global::effective_round(int level) {
    if (level <= LAST_PLAIN_LEVEL) return level + 1.0;
    int e = level - LAST_PLAIN_LEVEL;
    return level + 1.0 + std::floor(std::ldexp(1.0, e) / 2.0);
}

int64_t Global::req_score_mult(double round, double multiplier) {
    double score = std::floor(round * round * multiplier);
    // Endless levels outgrow any score long before 64 bits would; past the cap no score can
    // reach them anyway.
    if (!(score < static_cast<double>(BallItem::SCORE_CAP))) return BallItem::SCORE_CAP;
    return std::max<int64_t>(0, static_cast<int64_t>(score));
}

double Global::score_multiplier(int difficulty_percent, const CueResource* cue) {
    if (cue && cue->score_requirement_modifier != 0)
        return (100 + difficulty_percent) * (100 + cue->score_requirement_modifier) / 10000.0;
    return 1 + difficulty_percent / 100.0;
}

int64_t Global::get_required_score(int level, int difficulty_percent, const CueResource* cue) {
    return req_score_mult(effective_round(level), score_multiplier(difficulty_percent, cue));
}

int Global::get_target_round_from_diff(const DifficultyResource& difficulty) {
    return difficulty.numRounds;
}

bool Global::is_cocktail_available_for_diff(const DifficultyResource* difficulty) {
    return difficulty && difficulty->hasCocktailBar;
}

bool Global::is_tapas_available_for_diff(const DifficultyResource* difficulty) {
    return difficulty && difficulty->has_tapas_bar;
}

int Global::get_daily_level(int weekday) {
    int monday_first = weekday - 1;
    if (monday_first < 0) monday_first += 7;
    return 5 + monday_first;
}

int64_t Global::get_daily_money(int level) {
    return int64_t{level} * 10;
}

int Global::get_daily_snacks(int level) {
    return std::clamp(1 + level / 3, 0, 4);
}

int Global::get_daily_cocktails(int level) {
    return std::clamp(level / 3, 0, 4);
}

std::array<int64_t, 4> Global::get_daily_thresholds(int64_t required) {
    auto part = [&](double factor) {
        return static_cast<int64_t>(std::llround(static_cast<double>(required) * factor));
    };
    return {part(0.25), part(0.5), required, part(2.0)};
}

int Global::get_medal_from_score_and_thresholds(int64_t score,
                                                const std::array<int64_t, 4>& thresholds) {
    int medal = 0;
    while (medal < 4 && score >= thresholds[medal]) ++medal;
    return medal;
}

int Global::get_cursed_ball_gain_for_level(int level, const DifficultyResource* difficulty) const {
    if (is_special_seed()) return level == 0 ? 1 : 0;
    int every = cube_level_spacing(difficulty);
    return every > 0 && (level + 1) % every == 0 ? 1 : 0;
}

int Global::get_cursed_ball_amount_for_level(int level,
                                             const DifficultyResource* difficulty) const {
    if (is_special_seed()) return 1;
    int every = cube_level_spacing(difficulty);
    return every > 0 ? (level + 1) / every : 0;
}

}  // namespace game

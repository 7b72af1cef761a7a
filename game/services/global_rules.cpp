// The fixed rules that read the run's state: its seed text, its chosen difficulty, or a difficulty
// looked up by id.

#include "game/rules/daily_rules.h"
#include "game/rules/required_score.h"
#include "game/rules/round_rules.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"

#include "engine/core/log.h"

namespace game {

// The seed text goes into the rule with the level and the difficulty, so the gain belongs to the
// current seed as well as to the level.
int Global::get_cursed_ball_gain_for_level(int level, const DifficultyResource* difficulty) const {
    return rules::get_cursed_ball_gain_for_level(level, difficulty, seed_text_);
}

int Global::get_cursed_ball_amount_for_level(int level,
                                             const DifficultyResource* difficulty) const {
    return rules::get_cursed_ball_amount_for_level(level, difficulty, seed_text_);
}

int64_t Global::get_required_score_from_diff_id(int level, const std::string& diff_id,
                                                const CueResource* cue) const {
    // An unknown id does not stop the caller: the lookup gives null, a warning is logged and the
    // score is worked out with a modifier of 0.
    auto difficulty = BallDatabase::get().get_difficulty_by_id(diff_id);
    if (!difficulty) engine::Log::warn("Unknown difficulty id [%s]; no score modifier", diff_id);
    return rules::get_required_score(level, difficulty ? difficulty->scoreRequirementModifier : 0,
                                     cue);
}

std::array<int64_t, 4> Global::get_daily_thresholds_from_diff_id(int level,
                                                                 const std::string& diff_id) const {
    // No cue is named here, so the daily thresholds do not follow the player's cue.
    return rules::get_daily_thresholds(get_required_score_from_diff_id(level, diff_id));
}

int64_t Global::get_daily_diamond_required_score(int level, const std::string& diff_id) const {
    // Index 3 is the last of the four thresholds. get_medal_from_score judges by the same array,
    // so the score shown as required and the medal given agree.
    return get_daily_thresholds_from_diff_id(level, diff_id)[3];
}

int Global::get_medal_from_score(int64_t score, int level, const std::string& diff_id) const {
    return rules::get_medal_from_score_and_thresholds(
        score, get_daily_thresholds_from_diff_id(level, diff_id));
}

bool Global::is_cocktail_available() const {
    // get() lends a plain pointer without ownership; it is null while no difficulty is chosen.
    return rules::is_cocktail_available_for_diff(chosen_difficulty.get());
}

bool Global::is_tapas_available() const {
    return rules::is_tapas_available_for_diff(chosen_difficulty.get());
}

}  // namespace game

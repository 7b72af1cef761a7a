/*
 * Loads difficulties from their records and translates their name. Rounds, hearts and both
 * modifiers are read with limits from the rules headers, while the cube rhythm is read without
 * any.
 */
#include "game/data/difficulty_resource.h"

#include "game/data/record_reader.h"
#include "game/rules/required_score.h"
#include "game/rules/round_rules.h"

#include "engine/i18n/translation_server.h"

namespace game {

void DifficultyResource::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("name", name);
    // The lower limit is 1 here and for maxHp, as a run needs at least one round and one heart; an
    // absent field keeps its default, 10 rounds or 4 hearts.
    reader.read("numRounds", numRounds, 1, rules::MAX_ROUNDS);
    reader.read("scoreRequirementModifier", scoreRequirementModifier,
                rules::MIN_SCORE_REQUIREMENT_MODIFIER, rules::MAX_SCORE_REQUIREMENT_MODIFIER);
    reader.read("shotsModifier", shotsModifier, rules::MIN_SHOTS_MODIFIER,
                rules::MAX_SHOTS_MODIFIER);
    reader.read("maxHp", maxHp, 1, rules::MAX_HP);
    reader.read("onlySetBalls", onlySetBalls);
    reader.read("hasCocktailBar", hasCocktailBar);
    reader.read("has_tapas_bar", has_tapas_bar);
    reader.read("cursedBallAmount", cursedBallAmount);
    reader.read("difficultyImage", difficultyImage);
    reader.read("difficultyIcon", difficultyIcon);
    reader.read("can_be_chosen", can_be_chosen);
    reader.read("description", description);
    reader.read("requires_achievement", requires_achievement);
}

std::string DifficultyResource::get_formatted_name() const {
    return engine::TranslationServer::get().translate(name);
}

}  // namespace game

/*
 * Loads cues from their records and translates their name and description on request. The shot and
 * score modifiers are read with the limits from the rules headers, the same ones that difficulties
 * use.
 */
#include "game/data/cue_resource.h"

#include "game/data/record_reader.h"
#include "game/rules/plural_rules.h"
#include "game/rules/required_score.h"
#include "game/rules/round_rules.h"

#include "engine/i18n/translation_server.h"

namespace game {

void CueResource::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("name", name);
    reader.read("description", description);
    reader.read("texture", texture);
    reader.read("show_description", show_description);
    reader.read("can_be_chosen", can_be_chosen);
    reader.read("shots_modifier", shots_modifier, rules::MIN_SHOTS_MODIFIER,
                rules::MAX_SHOTS_MODIFIER);
    reader.read("score_requirement_modifier", score_requirement_modifier,
                rules::MIN_SCORE_REQUIREMENT_MODIFIER, rules::MAX_SCORE_REQUIREMENT_MODIFIER);
}

std::string CueResource::get_formatted_name() const {
    return engine::TranslationServer::get().translate(name);
}

std::string CueResource::get_formatted_description() const {
    // Translation comes first, because the "[br]" marks to replace stand in the translated text,
    // not in the stored key.
    return rules::replace_line_breaks(engine::TranslationServer::get().translate(description));
}

}  // namespace game

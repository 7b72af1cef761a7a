/*
 * Loads ball definitions from their records and turns the raw fields into text for display. A
 * description is translated first, then filled with the values that its two slash-separated lists
 * hold for the asked level, and last has its line breaks replaced. Tag lookup and the sort order
 * work on the loaded fields alone, so none of the queries changes a definition.
 */
#include "game/data/ball_resource.h"

#include "game/data/ball_item.h"
#include "game/data/record_reader.h"
#include "game/rules/plural_rules.h"

#include "engine/i18n/translation_server.h"

#include <algorithm>
#include <filesystem>

namespace game {

void BallResource::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("from_set", from_set);
    reader.read("name", name);
    reader.read("description", description);
    reader.read("level_modifiers", level_modifiers);
    reader.read("level_modifiers2", level_modifiers2);
    reader.read("texture", texture);
    reader.read("face_variant_of", face_variant_of);
    reader.read("can_drop", can_drop);
    // The reader is handed just the first four rarity names, so a record cannot name a later one.
    reader.read_enum("rarity", rarity, std::span(RARITY_NAMES.data(), 4));
    reader.read("tags", tags);
    reader.read("base_score", base_score, 0, BallItem::SCORE_CAP);
    reader.read("start_level", start_level);
    reader.read("has_card", has_card);
    reader.read("requires_achievement", requires_achievement);
    reader.read("passive_has_number_in_round", passive_has_number_in_round);
    reader.read("passive_requires_sets", passive_requires_sets);
    reader.read("passive_requires_extra_sets", passive_requires_extra_sets);
    reader.read_enum("passive_special_section", passive_special_section,
                     std::span(SPECIAL_SECTION_NAMES));
    reader.read("ignores_upgrades", ignores_upgrades);
    reader.read("untargetable", untargetable);
    reader.read("unpocketable", unpocketable);
    reader.read("unpocketable_while_on_table", unpocketable_while_on_table);
    reader.read("respawns_when_pocketed", respawns_when_pocketed);
    reader.read("ignores_pocket_extra_score", ignores_pocket_extra_score);
    reader.read("scores_nothing_when_pocketed", scores_nothing_when_pocketed);
    reader.read("adds_nothing_to_round", adds_nothing_to_round);
    reader.read("shows_score_of_one", shows_score_of_one);
    reader.read("draws_death_line", draws_death_line);
    reader.read_enum("weight", weight, std::span(WEIGHT_LEVEL_NAMES));
}

std::string BallResource::get_formatted_name() const {
    return engine::TranslationServer::get().translate(name);
}

std::string BallResource::get_formatted_description(int level) const {
    std::string text = engine::TranslationServer::get().translate(description);
    // Both lists are looked up with the same level; a list too short for it supplies an empty
    // text, not its last value.
    text = rules::apply_plural_forms(text, level_value(level_modifiers, level),
                                     level_value(level_modifiers2, level));
    return rules::replace_line_breaks(std::move(text));
}

bool BallResource::has_tag(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Skips level - 1 slashes, then cuts up to the next slash or the end. For "10/20/30" at level 2,
// start moves to 3, end is 5 and the result is "20"; level 4 finds no third slash and gives "".
std::string BallResource::level_value(const std::string& modifiers, int level) {
    if (modifiers.empty() || level < 1) return "";
    size_t start = 0;
    for (int i = 1; i < level; ++i) {
        start = modifiers.find('/', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    size_t end = modifiers.find('/', start);
    std::string part = modifiers.substr(start, end == std::string::npos ? end : end - start);
    const char* space = " \t\r\n";
    size_t first = part.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return part.substr(first, part.find_last_not_of(space) - first + 1);
}

// A strict order fit for sorting: the folder is ignored, so two balls of equal rarity and file
// name rank as equal. A definition without a path comes first within its rarity.
bool BallResource::compare_balls(const BallResource& a, const BallResource& b) {
    if (a.rarity != b.rarity) return a.rarity < b.rarity;
    return std::filesystem::path(a.resource_path).filename().string() <
           std::filesystem::path(b.resource_path).filename().string();
}

}  // namespace game

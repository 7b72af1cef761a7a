/*
 * Loads an achievement's record and builds the texts shown for it. The title and description are
 * stored untranslated and looked up at each call, so they follow the translation server's current
 * state. The description is built in steps: translate, fill the numbered markers, then resolve
 * plurals.
 */
#include "game/data/achievement_data.h"

#include "game/data/record_reader.h"
#include "game/rules/plural_rules.h"

#include "engine/i18n/translation_server.h"

#include <fmt/format.h>

namespace game {

void AchievementData::read(RecordReader& reader) {
    reader.read("id", id);
    reader.read("title", title);
    reader.read("description", description);
    reader.read("condition", condition);
    reader.read("amount", amount);
    reader.read("is_per_round", is_per_round);
    reader.read("queues_popup", queues_popup);
    reader.read("shows_toast", shows_toast);
    reader.read("required_deck_id", required_deck_id);
    reader.read("required_difficulty_id", required_difficulty_id);
    // The name tables in the header stand in the same order as their enums; a new value needs its
    // name at the same position.
    reader.read_enum("show_state", show_state, std::span(SHOW_STATE_NAMES));
    reader.read_enum("group", group, std::span(GROUP_NAMES));
    reader.read("is_single_time", is_single_time);
    reader.read("within_group_order", within_group_order);
    reader.read("extra_localization_tokens", extra_localization_tokens);
}

std::string AchievementData::get_formatted_title() const {
    return engine::TranslationServer::get().translate(title);
}

std::string AchievementData::format_extra_description() const {
    const auto& translations = engine::TranslationServer::get();
    std::string text = translations.translate(description);
    for (size_t i = 0; i < extra_localization_tokens.size(); ++i) {
        // Token 0 fills "[1]". The closing bracket keeps "[1]" from matching inside "[10]".
        std::string marker = fmt::format("[{}]", i + 1);
        std::string token = translations.translate(extra_localization_tokens[i]);
        // Replaces every occurrence and searches on behind the inserted token, so a token that
        // contains its own marker cannot loop forever.
        for (size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + token.size()))
            text.replace(at, marker.size(), token);
    }
    return text;
}

std::string AchievementData::get_formatted_description() const {
    std::string text = format_extra_description();
    // Runs after the tokens are in, so plural forms inside a token are resolved too. With an
    // amount of 0 or less the text is left as it is.
    if (amount > 0) text = rules::apply_plural_forms(text, std::to_string(amount));
    return text;
}

}  // namespace game

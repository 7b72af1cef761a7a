/*
 * Looks up the text for a rarity under the translation key "RARITY_" plus its rarity_name.
 */
#include "game/rules/rarity_names.h"

#include "engine/i18n/translation_server.h"

namespace game::rules {

std::string get_rarity_name(RARITY rarity) {
    return engine::TranslationServer::get().translate(std::string("RARITY_") + rarity_name(rarity));
}

}  // namespace game::rules

/*
 * Loads table cosmetics and answers for their look and their name. What a texture means depends on
 * the type, so loading notes a surface whose texture names no pattern, and the look query then
 * falls back to a plain one.
 */
#include "game/data/cosmetic.h"

#include "game/data/record_reader.h"

#include "engine/i18n/translation_server.h"

namespace game {

void Cosmetic::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("requires_achievement", requires_achievement);
    reader.read("required_difficulty_id", required_difficulty_id);
    reader.read("title", title);
    reader.read_enum("type", type, std::span(TYPE_NAMES));
    reader.read("texture", texture);
    // Read into a local first, so extra_resource stays empty unless the reader reports the object
    // as read.
    TableColor palette;
    if (reader.read_object("extra_resource", [&](RecordReader& inner) { palette.read(inner); }))
        extra_resource = palette;
    reader.read("deck_id", deck_id);
    // Needs type and texture, so it runs after both are read.
    if (is_surface() && !SurfaceLook::parse(texture))
        reader.note("field \"texture\" holds \"" + texture.substr(0, 64) +
                    "\", which names no pattern; the surface stays plain");
}

bool Cosmetic::is_surface() const {
    return type == COSMETIC_TYPE::SHOP_FLOOR || type == COSMETIC_TYPE::TABLE_WALLS ||
           type == COSMETIC_TYPE::TABLE_MAIN;
}

SurfaceLook Cosmetic::get_surface_look() const {
    return SurfaceLook::parse(texture).value_or(SurfaceLook{});
}

std::string Cosmetic::get_localized_name(const DeckResourcePtr& deck) const {
    return engine::TranslationServer::get().translate(deck ? deck->name : deck_id);
}

std::string Cosmetic::get_full_localized_name(const DeckResourcePtr& deck) const {
    const auto& translations = engine::TranslationServer::get();
    // BAR is 4 and would index past the four keys below, which follow the enum's order:
    // TABLE_WALLS is 1 and picks "UI_WALLS".
    if (type == COSMETIC_TYPE::BAR || deck_id.empty()) return translations.translate(title);
    static constexpr const char* KIND_KEYS[] = {"UI_FLOORS", "UI_WALLS", "UI_TABLES", "UI_COLORS"};
    return translations.translate(KIND_KEYS[static_cast<int>(type)]) + " / " +
           get_localized_name(deck);
}

}  // namespace game

#include "game/data/cosmetic.h"

#include "game/data/record_reader.h"

namespace game {

void Cosmetic::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("requires_achievement", requires_achievement);
    reader.read("required_difficulty_id", required_difficulty_id);
    reader.read("title", title);
    reader.read_enum("type", type, std::span(TYPE_NAMES));
    reader.read("texture", texture);
    TableColor palette;
    if (reader.read_object("extra_resource", [&](RecordReader& inner) { palette.read(inner); }))
        extra_resource = palette;
    reader.read("deck_id", deck_id);
}

}  // namespace game

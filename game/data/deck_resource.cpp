/*
 * Loads a starting deck from its record: the base class reads id and colour, then follow the
 * deck's texts, its set, the ball ids in slot order, its unlock conditions and its decorations.
 */
#include "game/data/deck_resource.h"

#include "game/data/record_reader.h"

namespace game {

void DeckResource::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("name", name);
    reader.read("description", description);
    reader.read("show_description", show_description);
    reader.read("ball_set", ball_set);
    reader.read("balls", balls);
    reader.read("requires_achievement", requires_achievement);
    reader.read("can_be_chosen", can_be_chosen);
    reader.read("decoration1", decoration1);
    reader.read("decoration2", decoration2);
    reader.read("small_icon", small_icon);
    reader.read("no_crowns", no_crowns);
}

}  // namespace game

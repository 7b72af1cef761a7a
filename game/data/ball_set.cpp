/*
 * Loads a ball set from its record: the shared id and colour through the base class, then the
 * set's texts, pictures and shop conditions.
 */
#include "game/data/ball_set.h"

#include "game/data/record_reader.h"

namespace game {

void BallSet::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("name", name);
    reader.read("poster", poster);
    reader.read("small_icon", small_icon);
    reader.read("description", description);
    reader.read("can_be_chosen_by_shop", can_be_chosen_by_shop);
    reader.read("requires_achievement", requires_achievement);
}

}  // namespace game

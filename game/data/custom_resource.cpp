/*
 * Reads the id and colour that the content records share.
 */
#include "game/data/custom_resource.h"

#include "game/data/record_reader.h"

namespace game {

void CustomResource::read(RecordReader& reader) {
    reader.read("id", id);
    reader.read("main_color", main_color);
}

}  // namespace game

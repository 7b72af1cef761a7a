/*
 * Reads a sticker's own three fields after those of its base class, from the same reader.
 */
#include "game/data/sticker_data.h"

#include "game/data/record_reader.h"

namespace game {

void StickerData::read(RecordReader& reader) {
    CustomResource::read(reader);
    reader.read("requires_achievement", requires_achievement);
    reader.read("texture", texture);
    reader.read("title", title);
}

}  // namespace game

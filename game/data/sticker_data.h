#pragma once
// A sticker the player places on the table. Stored as content/data/stickers/<ID>.json.

#include "game/data/custom_resource.h"

#include <memory>
#include <string>

namespace game {

class StickerData : public CustomResource {
public:
    void read(RecordReader& reader) override;

    std::string requires_achievement;
    std::string texture;
    std::string title;
};

using StickerDataPtr = std::shared_ptr<const StickerData>;

}  // namespace game

#pragma once
// The stickers' layout as both tables read it from the profile: the frame they share (centred on
// the table, so a sticker shows at one place on either), the rectangle a sticker may stay in, and
// the bounds a layout from the profile is held to, however it was written.

#include "engine/core/math.h"
#include "game/data/save_data.h"
#include "game/data/sticker_data.h"

#include <vector>

namespace game {

class StickerLayout {
public:
    /// Where a sticker may stay: the cloth inside its cushions.
    static constexpr engine::Rect2 BOUNDS{-250.0f, -400.0f, 500.0f, 800.0f};
    /// The most entries a table builds. Above the editor's own limit, so a developer's layout
    /// with more still shows, yet a profile that grew without end draws no more than this.
    static constexpr size_t MAX_ENTRIES = 100;

    struct Entry {
        StickerDataPtr data;
        engine::Vec2 pos;
        float rot = 0.0f;
    };

    /// The profile's entries in order, bottom one first: those naming no sticker skipped, at
    /// most MAX_ENTRIES, each position held inside BOUNDS.
    static std::vector<Entry> read(const std::vector<SaveData::PlacedSticker>& placed);
    static engine::Vec2 clamp_to_bounds(engine::Vec2 pos);
};

}  // namespace game

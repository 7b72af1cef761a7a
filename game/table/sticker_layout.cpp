/*
 * Turns saved sticker placements into entries ready to draw, dropping unknown ids and bringing
 * positions and turns into range.
 */
#include "game/table/sticker_layout.h"

#include "game/services/ball_database.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Vec2 StickerLayout::clamp_to_bounds(engine::Vec2 pos) {
    // The right and bottom edges are outside: stop just short of them.
    const engine::Vec2 last = BOUNDS.end() - engine::Vec2{0.01f, 0.01f};
    auto clamp = [](float v, float lo, float hi) {
        // `std::clamp` would pass a NaN through, so a value that is not finite goes to the low
        // edge, positive infinity included.
        return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    };
    return {clamp(pos.x, BOUNDS.position.x, last.x), clamp(pos.y, BOUNDS.position.y, last.y)};
}

std::vector<StickerLayout::Entry> StickerLayout::read(
    const std::vector<SaveData::PlacedSticker>& placed) {
    const auto& stickers = BallDatabase::get().id_to_sticker;
    std::vector<Entry> out;
    for (const SaveData::PlacedSticker& entry : placed) {
        // The limit counts the stickers kept, so unknown ids do not use it up.
        if (out.size() >= MAX_ENTRIES) break;
        auto found = stickers.find(entry.id);
        if (found == stickers.end()) continue;
        // Reduced while still a double, so a huge angle keeps its turn when narrowed; the sign
        // stays, as in -7 giving about -0.717.
        const double rot =
            std::isfinite(entry.rot) ? std::fmod(entry.rot, static_cast<double>(engine::TAU)) : 0.0;
        out.push_back({found->second,
                       clamp_to_bounds({static_cast<float>(entry.x), static_cast<float>(entry.y)}),
                       static_cast<float>(rot)});
    }
    return out;
}

}  // namespace game

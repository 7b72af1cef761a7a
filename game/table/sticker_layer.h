#pragma once
// The game table's stickers, as the player laid them out on the customization screen: rebuilt
// from the profile when the table starts (and when a developer command changes the layout),
// drawn over the cloth and under the balls. The game never moves them.

#include "engine/render/node_2d.h"

namespace game {

class StickerLayer : public engine::Node2D {
public:
    /// Just over the table's cloth.
    static constexpr int Z_STICKERS = -9;

    StickerLayer();

    void ready() override;
    /// Removes every sticker and makes one per entry of the profile's layout.
    void spawn_saved();
};

}  // namespace game

/*
 * Turns the saved sticker entries into child nodes, in the order the layout returns them.
 */
#include "game/table/sticker_layer.h"

#include "game/services/save_manager.h"
#include "game/table/sticker.h"
#include "game/table/sticker_layout.h"

namespace game {

StickerLayer::StickerLayer() : engine::Node2D("StickerLayer") {
    set_z_index(Z_STICKERS);
}

void StickerLayer::ready() {
    spawn_saved();
}

// Clearing the old children first lets this be called again without doubling the stickers.
void StickerLayer::spawn_saved() {
    while (child_count() > 0) remove_child(*child(0));
    for (const StickerLayout::Entry& entry :
         StickerLayout::read(SaveManager::get().save.placed_stickers))
        add_child<Sticker>().setup(entry);
}

}  // namespace game

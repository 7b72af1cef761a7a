#pragma once
// The customization screen's table tab: the table dressed in the cosmetics, the sticker editor
// on it, the drawer and the card that names what was tapped. Its state says which of them take
// the player's input: none (another tab shows), the table (stickers are edited) or the drawer.

#include "engine/core/node.h"
#include "engine/core/signal.h"

#include <string>

namespace engine {
class Control;
class Node2D;
}  // namespace engine

namespace game {

class CosmeticUnlockPopup;
class CustomizationDrawer;
class FloorSurface;
class StickerManager;
class TableCustomization;

class CustomizationTab : public engine::Node {
public:
    enum class TabState { INACTIVE, TABLE, DRAWER };

    /// The drawer and the card go into `ui`, the sticker editor into `table_area` (the table's
    /// frame).
    CustomizationTab(TableCustomization& table_customization, engine::Control& ui,
                     engine::Node2D& table_area);

    /// The screen's floor takes the floor cosmetic; the table applies.
    void setup(FloorSurface& floor);
    void toggle_active(bool active);
    void set_state(TabState new_state);

    TabState state = TabState::TABLE;
    TableCustomization& table_customization;
    CustomizationDrawer* drawer = nullptr;
    StickerManager* sticker_manager = nullptr;
    CosmeticUnlockPopup* name_popup = nullptr;
    engine::Signal<bool> drawer_toggled;

private:
    void _on_sticker_spawn(const std::string& id);
};

}  // namespace game

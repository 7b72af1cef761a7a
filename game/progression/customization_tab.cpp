/*
 * Works the table tab as a switch with three states. The drawer's open and close signals and the
 * screen's tab choice all end in set_state, which derives what is shown and what can be edited
 * from the new state, then tells the screen through drawer_toggled.
 */
#include "game/progression/customization_tab.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/node_2d.h"
#include "engine/ui/control.h"
#include "game/progression/cosmetic_unlock_popup.h"
#include "game/progression/customization_drawer.h"
#include "game/progression/sticker_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/table/table_customization.h"
#include "game/ui/custom_button.h"

namespace game {

CustomizationTab::CustomizationTab(TableCustomization& customization, engine::Control& ui,
                                   engine::Node2D& table_area)
    : engine::Node("CustomizationTab"), table_customization(customization) {
    sticker_manager = &table_area.add_child<StickerManager>();
    // The card first: the drawer is built over it but shows it above itself.
    name_popup = &ui.add_child<CosmeticUnlockPopup>();
    drawer = &ui.add_child<CustomizationDrawer>(*name_popup);
    ui.move_child(*name_popup, ui.child_count() - 1);
    drawer->open_requested.connect(this, [this] { set_state(TabState::DRAWER); });
    drawer->close_requested.connect(this, [this] { set_state(TabState::TABLE); });
    drawer->sticker_spawn.connect(this, [this](const std::string& id) { _on_sticker_spawn(id); });
}

void CustomizationTab::setup(FloorSurface& floor) {
    // The floor is handed over first, so that it is already known when the cosmetics are applied.
    table_customization.set_shop_floor(&floor);
    table_customization.apply();
}

void CustomizationTab::toggle_active(bool active) {
    set_state(active ? TabState::TABLE : TabState::INACTIVE);
}

void CustomizationTab::set_state(TabState new_state) {
    // Repeating a state emits nothing. As the state begins at TABLE, a first toggle_active(true)
    // stops here and leaves the drawer, its button and the editor as they were built.
    if (new_state == state) return;
    state = new_state;
    const bool open = state == TabState::DRAWER;
    drawer->set_open(open);
    drawer->drawer_button->set_visible(state == TabState::TABLE);
    sticker_manager->set_editing_enabled(state == TabState::TABLE);
    if (!open) name_popup->close();
    drawer_toggled.emit(open);
}

void CustomizationTab::_on_sticker_spawn(const std::string& id) {
    if (sticker_manager->spawn_sticker(id)) {
        AudioManager::get().play("place_sticker");
        AchievementManager::get().on_sticker_placed();
        return;
    }
    // Reached only when the spawn was refused. The card explains a full table; a refusal for
    // another reason shows nothing.
    if (sticker_manager->get_sticker_count() >= StickerManager::MAX_STICKERS)
        name_popup->open(engine::tr("UI_STICKER_LIMIT"), engine::tr("UI_STICKER_LIMIT_DESC"));
}

}  // namespace game

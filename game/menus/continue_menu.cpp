/*
 * Offers the saved run for resuming or abandoning. Opening copies the save into the summary, and
 * both buttons act through their `pressed` signals, which `press` also emits, so clicks and named
 * presses take the same path. Abandoning goes through a confirm popup before anything is deleted.
 */
#include "game/menus/continue_menu.h"

#include "game/menus/continue_run_info.h"
#include "game/menus/main_menu.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

ContinueMenu::ContinueMenu() : CustomPopupMenu("ContinueMenu") {
    set_title("UI_CONTINUE_RUN");
    info = &body->add_child<ContinueRunInfo>();
    abandon_button = &add_button("UI_ABANDON", Colors::PRESETS::NEGATIVE);
    abandon_button->is_negative = true;
    play_button = &add_button("UI_CONTINUE", Colors::PRESETS::POSITIVE);
    play_button->pressed.connect(this, [] {
        if (MainMenu* menu = Global::get().main_menu().get()) menu->go_play();
    });
    abandon_button->pressed.connect(this, [this] { on_abandon(); });
}

bool ContinueMenu::open_menu(double extra_delay) {
    const RunStatePtr& saved = SaveManager::get().run_state;
    // With no saved run the menu refuses to open, so `info` is never filled from a null state.
    if (!saved) return false;
    info->set_info(*saved);
    abandon_button->set_text("UI_ABANDON");
    return CustomPopupMenu::open_menu(extra_delay);
}

engine::Control* ContinueMenu::default_focus() const {
    return play_button;
}

bool ContinueMenu::press(const std::string& button) {
    CustomButton* target = button == "play"      ? play_button
                           : button == "abandon" ? abandon_button
                                                 : nullptr;
    // Unknown names and a closed menu are both refused with false, so a button cannot fire while
    // the menu is hidden.
    if (!is_open || !target) return false;
    target->pressed.emit();
    return true;
}

void ContinueMenu::on_abandon() {
    UIManager& ui = UIManager::get();
    ui.open_confirm("UI_OVERRIDE_RUN_TITLE", "UI_OVERRIDE_RUN")
        .selected()
        .connect_once(this, [this, &ui](bool ok) {
            // Declining keeps the save and leaves this menu open.
            if (!ok) return;
            // The save goes first, so that the main menu's refresh and the deck screen that
            // follows already find it deleted.
            SaveManager::get().delete_saved_run();
            close_menu();
            if (MainMenu* menu = Global::get().main_menu().get()) menu->refresh_run_state();
            ui.open_decks();
        });
}

}  // namespace game

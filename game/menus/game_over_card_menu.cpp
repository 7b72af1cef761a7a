/*
 * Shows how a finished run ended and reports the player's choice to UIManager through
 * `button_pressed`. The constructor wires the buttons to their handlers; opening then takes the
 * result and the run from UIManager, so both must be set there beforehand, and shows the buttons
 * that fit. Going to the menu and playing again delete the saved run before they signal, while
 * endless keeps it and closes the card first.
 */
#include "game/menus/game_over_card_menu.h"

#include "engine/i18n/translation_server.h"
#include "game/menus/continue_run_info.h"
#include "game/menus/menu_texts.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/save_manager.h"
#include "game/services/text_formatter.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/result_fade.h"
#include "game/ui/ui_manager.h"

namespace game {

GameOverCardMenu::GameOverCardMenu() : CustomPopupMenu("GameOverCardMenu") {
    result_effect = &main_panel->add_child<ResultFade>();
    // Index 0 puts the fade ahead of its siblings in child order, so that it lies behind them.
    main_panel->move_child(*result_effect, 0);
    info = &body->add_child<ContinueRunInfo>();
    main_menu_button = &add_button("UI_MAIN_MENU", Colors::PRESETS::SETTINGS);
    play_again_button = &add_button("UI_PLAY_AGAIN", Colors::PRESETS::POSITIVE);
    endless_button = &add_button("UI_ENDLESS", Colors::PRESETS::PURPLE);
    main_menu_button->pressed.connect(this, [this] { on_main_menu(); });
    play_again_button->pressed.connect(this, [this] { on_play_again(); });
    endless_button->pressed.connect(this, [this] { on_endless(); });
    // Leaving the card would leave the player on a finished table with no way on.
    set_closable(false);
}

bool GameOverCardMenu::open_menu(double extra_delay) {
    win = UIManager::get().game_won_to_show;
    run = UIManager::get().game_over_run_to_show;
    // A win offers endless once unlocked, a loss offers playing again; a win with endless still
    // locked leaves the main menu button alone.
    endless_button->set_visible(win && AchievementManager::get().is_endless_unlocked());
    play_again_button->set_visible(!win);
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    AudioManager::get().play(win ? "win" : "lose");
    const char* title = win ? "UI_GAME_WON" : "UI_GAME_LOST";
    set_title(title);
    title_label->set_text(MenuTexts::result_title(title, win));
    result_effect->play(win);
    info->set_info(run);
    return true;
}

bool GameOverCardMenu::close_menu(bool play_sound) {
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    result_effect->stop();
    return true;
}

bool GameOverCardMenu::press(const std::string& button) {
    CustomButton* target = button == "main_menu"    ? main_menu_button
                           : button == "play_again" ? play_again_button
                           : button == "endless"    ? endless_button
                                                    : nullptr;
    // A hidden or unknown button is refused, so a name cannot reach an action the card does not
    // offer; an accepted one takes the same path as a real press.
    if (!is_open || !target || !target->is_visible()) return false;
    target->pressed.emit();
    return true;
}

void GameOverCardMenu::on_main_menu() {
    // A visible endless button means the won run could still go on, and going to the menu deletes
    // it, so the player is asked first.
    if (!endless_button->is_visible()) {
        _go_main_menu();
        return;
    }
    engine::TranslationServer& tr = engine::TranslationServer::get();
    UIManager::get()
        .open_confirm(tr.translate("UI_GO_MAIN_MENU_TITLE"),
                      TextFormatter::format(tr.translate("UI_GO_MAIN_MENU_DESC")))
        .selected()
        .connect_once(this, [this](bool ok) {
            if (ok) _go_main_menu();
        });
}

void GameOverCardMenu::_go_main_menu() {
    SaveManager::get().delete_saved_run();
    UIManager::get().button_pressed.emit(PopupKind::GAME_OVER, "main_menu");
}

void GameOverCardMenu::on_play_again() {
    SaveManager::get().delete_saved_run();
    UIManager::get().button_pressed.emit(PopupKind::GAME_OVER, "play_again");
}

void GameOverCardMenu::on_endless() {
    close_menu();
    UIManager::get().button_pressed.emit(PopupKind::GAME_OVER, "endless");
}

}  // namespace game

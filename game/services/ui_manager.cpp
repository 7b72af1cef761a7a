#include "game/services/ui_manager.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"

namespace game {

void UIManager::open_round_over(bool win, double delay) {
    (void)_open_later(Popup{PopupKind::ROUND_OVER, win, nullptr}, delay);
}

engine::Task<> UIManager::_open_later(Popup popup, double delay) {
    if (delay > 0.0) co_await engine::wait(delay);
    open(std::move(popup));
}

void UIManager::open_game_over(bool win) {
    open(Popup{PopupKind::GAME_OVER, win, nullptr});
}

void UIManager::open_daily_result() {
    open(Popup{PopupKind::DAILY_RESULT, false, nullptr});
}

void UIManager::open_cube_added(BallResourcePtr cube) {
    open(Popup{PopupKind::CUBE_ADDED, false, std::move(cube)});
}

void UIManager::toggle_settings() {
    if (!close(PopupKind::SETTINGS)) open(Popup{PopupKind::SETTINGS, false, nullptr});
}

void UIManager::supress(double time) {
    engine::SceneTree* tree = engine::SceneTree::current();
    double now = tree ? tree->unpaused_time() : 0.0;
    _suppressed_until = std::max(_suppressed_until, now + time);
}

bool UIManager::is_suppressed() const {
    engine::SceneTree* tree = engine::SceneTree::current();
    return tree && tree->unpaused_time() < _suppressed_until;
}

void UIManager::open(Popup popup) {
    popups.push_back(std::move(popup));
    if (popups.size() == 1) {
        _set_paused(true);
        popup_state_changed.emit(true);
    }
}

bool UIManager::close(PopupKind kind) {
    size_t removed = std::erase_if(popups, [kind](const Popup& p) { return p.kind == kind; });
    if (removed == 0) return false;
    if (popups.empty()) {
        _set_paused(false);
        popup_state_changed.emit(false);
    }
    return true;
}

void UIManager::instant_close_all() {
    if (popups.empty()) return;
    popups.clear();
    _set_paused(false);
    popup_state_changed.emit(false);
}

bool UIManager::is_open(PopupKind kind) const {
    return std::any_of(popups.begin(), popups.end(),
                       [kind](const Popup& p) { return p.kind == kind; });
}

bool UIManager::press(PopupKind kind, const std::string& button) {
    if (!close(kind)) return false;
    button_pressed.emit(kind, button);
    return true;
}

void UIManager::_set_paused(bool paused) {
    if (engine::SceneTree* tree = engine::SceneTree::current()) tree->set_paused(paused);
}

}  // namespace game

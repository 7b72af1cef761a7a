#include "game/services/ui_manager.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/service_ticker.h"
#include "game/services/tutorial_manager.h"

namespace game {

UIManager::~UIManager() {
    if (auto* ticker = _ticker.get()) ticker->queue_free();
}

void UIManager::start() {
    if (_ticker) return;
    _ticker =
        ServiceTicker::start("UIManagerTicker", *this, [this](double delta) { process(delta); });
}

void UIManager::process(double) {
    engine::Input* input = InputManager::get().input();
    if (input && input->is_action_just_pressed("settings")) handle_back();
}

void UIManager::handle_back() {
    if (!TutorialManager::get().is_free() || Global::get().scenes.transitioning) return;
    if (popups.empty()) return;
    PopupKind top = popups.back().kind;
    press(top, close_button(top));
}

const char* UIManager::close_button(PopupKind kind) {
    switch (kind) {
        case PopupKind::ROUND_OVER:
            return "continue";
        case PopupKind::GAME_OVER:
        case PopupKind::DAILY_RESULT:
            return "main_menu";
        case PopupKind::CUBE_ADDED:
            return "ok";
        case PopupKind::SETTINGS:
            return "close";
    }
    return "close";
}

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

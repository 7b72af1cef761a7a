/*
 * Advances the shared run state once per frame through a ticker node, and tells listeners when the
 * zoom, the shop selection or the interface's visibility is set. New values are stored before
 * their signal goes out, so a listener that reads them back gets the new ones. Screen questions go
 * to the current world view and have a fallback when there is none.
 */
#include "game/services/global.h"

#include "engine/input/input.h"
#include "engine/io/os.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/service_ticker.h"
#include "game/services/settings_manager.h"

#include <cmath>

namespace game {

Global::Global() {
    IS_DEBUG_BUILD = engine::Os::is_debug_build() || IS_INTERNAL_BUILD || IS_SHOWCASE_BUILD;
}

Global::~Global() {
    // The ticker's callback holds `this`, so the node must not outlive this object.
    if (auto* ticker = ticker_.get()) ticker->queue_free();
}

BallResourcePtr Global::get_upgraded_number_ball(int64_t value) const {
    if (number_balls_.empty()) return nullptr;
    // The last ball is the overflow one. With nine balls, 3 gives index 2 and 8 gives index 7,
    // while 0 or 9 gives index 8.
    size_t overflow = number_balls_.size() - 1;
    if (value <= 0 || value > static_cast<int64_t>(overflow)) return number_balls_[overflow];
    return number_balls_[static_cast<size_t>(value - 1)];
}

void Global::start_ticking() {
    // A second ticker would run process twice a frame and double the wobble clock's speed.
    if (ticker_) return;
    ticker_ = ServiceTicker::start("GlobalTicker", *this, [this](double delta) { process(delta); });
}

void Global::set_zoom(engine::Vec2 zoom) {
    zoom_ = zoom;
    zoom_changed.emit(zoom);
}

void Global::process(double delta) {
    hover.process();
    toggle_fullscreen_on_request();
    global_t_ += delta;
    global_sin_ = std::sin(global_t_ * 4.0);
}

void Global::toggle_fullscreen_on_request() {
    // A pad's buttons all have other uses, so only the keyboard's shortcut switches the window.
    InputManager& modes = InputManager::get();
    engine::Input* input = modes.input();
    SettingsManager& settings = SettingsManager::get();
    if (input && modes.is_mouse_keyboard() && input->is_action_just_pressed(actions::FULLSCREEN))
        settings.set_fullscreen(!settings.is_fullscreen);
}

engine::Vec2 Global::get_ui_position(UIAlign align, engine::Vec2 offset) const {
    const WorldView* view = WorldView::current();
    return view ? view->ui_anchor(align, offset) : engine::Vec2{};
}

bool Global::is_small_screen() const {
    const WorldView* view = WorldView::current();
    return view && view->screen_size().y <= SMALL_SCREEN_HEIGHT;
}

void Global::set_shop_selection(bool selected, BallItemPtr item, bool is_passive) {
    // An ended selection is compared as null, so ending it twice is told once.
    if (!selected) item = nullptr;
    if (item == shop_selection_) return;
    shop_selection_ = item;
    shop_select_changed.emit(selected, std::move(item), selected && is_passive);
}

void Global::set_ui_visible(bool visible) {
    ui_visible_ = visible;
    ui_visibility_changed.emit(visible);
}

}  // namespace game

#include "game/services/global.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "game/services/input_manager.h"
#include "game/services/service_ticker.h"
#include "game/services/settings_manager.h"

#include <cmath>

namespace game {

namespace {

template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

Global::Global() {
    IS_DEBUG_BUILD = engine::Os::is_debug_build() || IS_INTERNAL_BUILD || IS_SHOWCASE_BUILD;
}

Global::~Global() {
    if (auto* ticker = _ticker.get()) ticker->queue_free();
}

BallResourcePtr Global::get_upgraded_number_ball(int64_t value) const {
    if (number_balls.empty()) return nullptr;
    size_t overflow = number_balls.size() - 1;
    if (value <= 0 || value > static_cast<int64_t>(overflow)) return number_balls[overflow];
    return number_balls[static_cast<size_t>(value - 1)];
}

void Global::_start_ticking() {
    if (_ticker) return;
    _ticker = ServiceTicker::start("GlobalTicker", *this, [this](double delta) { process(delta); });
}

void Global::process(double delta) {
    if (auto* object = hovered_item_object.get()) call(hover_hooks.move_selection, *object);
    _toggle_fullscreen_on_request();
    global_t += delta;
    global_sin = std::sin(global_t * 4.0);
}

void Global::_toggle_fullscreen_on_request() {
    // A pad's buttons all have other uses, so only the keyboard's shortcut switches the window.
    InputManager* modes = InputManager::get_if();
    engine::Input* input = modes ? modes->input() : nullptr;
    SettingsManager* settings = SettingsManager::get_if();
    if (input && settings && modes->is_mouse_keyboard() &&
        input->is_action_just_pressed("fullscreen"))
        settings->set_fullscreen(!settings->is_fullscreen);
}

// --- scene changes ---------------------------------------------------------------------------

void Global::go_to_main_menu() {
    if (current_scene == Scene::GAME || current_scene == Scene::CUSTOMIZATION) do_sync_save = true;
    _transition_to(Scene::MENU);
}

void Global::_transition_to(Scene scene) {
    if (transitioning) return;
    (void)_covered_transition(scene);
}

engine::Task<> Global::_covered_transition(Scene scene) {
    transitioning = true;
    call(transition_hooks.cancel_tutorial);
    call(transition_hooks.cover);
    call(transition_hooks.suppress_info, TRANSITION_HOVER_SUPPRESS_TIME);
    IS_HOVER_SUPPRESSED = true;
    co_await engine::wait_unpaused(TRANSITION_TIME);
    call(transition_hooks.close_all_popups);
    _switch_scene(scene);
    co_await engine::next_frame();
    IS_HOVER_SUPPRESSED = false;
    call(transition_hooks.uncover);
    transitioning = false;
}

void Global::_transition_instant(Scene scene) {
    call(transition_hooks.cancel_tutorial);
    call(transition_hooks.uncover);
    call(transition_hooks.close_all_popups);
    _switch_scene(scene);
}

void Global::_switch_scene(Scene scene) {
    auto factory = scene_factories.find(scene);
    auto* tree = engine::SceneTree::current();
    if (factory == scene_factories.end() || !factory->second || !tree) {
        engine::Log::error("No scene of kind %d to switch to", static_cast<int>(scene));
        return;
    }
    // The old scene may be running the very call that asked for the switch: it goes at the end
    // of the frame.
    if (auto* old = current_scene_node.get()) old->queue_free();
    current_scene = scene;
    current_scene_node = &tree->root().add_child(factory->second());
}

// --- hover -----------------------------------------------------------------------------------

void Global::set_hovered_item(engine::Node& object, BallItemPtr item, InfoKind kind) {
    if (hovered_item_object.get() == &object) return;
    hovered_item = std::move(item);
    hovered_item_object = &object;
    call(hover_hooks.show_info, object, hovered_item, kind);
    call(hover_hooks.hide_locked_info);
    call(hover_hooks.move_selection, object);
}

void Global::unset_hovered_item(engine::Node& object) {
    if (capturing_screenshots) return;
    if (hovered_item_object.get() == &object) clear_hovered_item();
}

void Global::clear_hovered_item() {
    hovered_item = nullptr;
    hovered_item_object.reset();
    call(hover_hooks.hide_info);
    call(hover_hooks.hide_locked_info);
}

// --- wisps -----------------------------------------------------------------------------------

void Global::add_wisp(engine::Node& wisp) {
    auto* actions = dynamic_cast<RegisteredWisp*>(&wisp);
    if (!actions) {
        engine::Log::error("Node [%s] registered as a wisp is none", wisp.name());
        return;
    }
    if (round_end_done && round_end_done()) {
        actions->kill_wisp();
        return;
    }
    active_wisps.emplace_back(&wisp);
    if (active_wisps.size() >= MAX_WISPS) {
        active_wisps.pop_back();
        actions->refuse();
    }
}

void Global::remove_wisp(engine::Node& wisp) {
    std::erase_if(active_wisps, [&](const auto& handle) { return handle.get() == &wisp; });
}

void Global::terminate_wisps() {
    auto wisps = std::move(active_wisps);
    active_wisps.clear();
    for (const auto& handle : wisps)
        if (auto* wisp = dynamic_cast<RegisteredWisp*>(handle.get())) wisp->terminate();
}

void Global::clear_wisps() {
    auto wisps = std::move(active_wisps);
    active_wisps.clear();
    for (const auto& handle : wisps)
        if (auto* wisp = dynamic_cast<RegisteredWisp*>(handle.get())) wisp->kill_wisp();
}

}  // namespace game

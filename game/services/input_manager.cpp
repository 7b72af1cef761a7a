/*
 * Tracks the family of device the player used last and gives the game its pointer and input state.
 * Events from the connected route pass through handle_event to mode_of, which names a family or
 * nothing, and set_mode signals only real changes. The route is held through a handle, so the
 * readers check for null on each call and fall back to plain values.
 */
#include "game/services/input_manager.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/input.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"
#include "engine/ui/input_router.h"
#include "game/services/global.h"
#include "game/services/world_view.h"

namespace game {

InputManager::InputManager() : InputManager(initial_mode(Global::is_mobile(), is_steam_deck())) {}

InputManager::InputManager(InputMode initial) : mode(initial) {
    engine::Log::info("Initial input mode: %d", static_cast<int>(mode));
}

InputMode InputManager::initial_mode(bool is_mobile, bool is_handheld_console) {
    // Mobile is tested first, so it wins if both flags are set.
    if (is_mobile) return InputMode::TOUCH;
    if (is_handheld_console) return InputMode::CONTROLLER;
    return InputMode::MOUSE_KEYBOARD;
}

bool InputManager::is_steam_deck() {
    const char* value = std::getenv("SteamDeck");
    return value && std::strcmp(value, "1") == 0;
}

const char* InputManager::mode_name(InputMode mode) {
    switch (mode) {
        case InputMode::MOUSE_KEYBOARD:
            return "MOUSE_KEYBOARD";
        case InputMode::TOUCH:
            return "TOUCH";
        case InputMode::CONTROLLER:
            return "CONTROLLER";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::optional<InputMode> InputManager::mode_of(const engine::InputEvent& event) {
    if (dynamic_cast<const engine::ControllerButtonEvent*>(&event)) return InputMode::CONTROLLER;
    if (auto* axis = dynamic_cast<const engine::ControllerAxisEvent*>(&event)) {
        // The size of the deflection counts, not its direction: -0.6 switches to the controller,
        // 0.3 does not, and exactly 0.5 does. This keeps a slightly drifting stick from taking the
        // mode away from the mouse.
        if (axis->is_stick() && std::abs(axis->value) >= STICK_THRESHOLD)
            return InputMode::CONTROLLER;
        return std::nullopt;
    }
    // A touch the platform made up from the mouse is the mouse's, not a finger's.
    if (auto* touch = dynamic_cast<const engine::TouchEvent*>(&event))
        return touch->from_mouse ? std::nullopt : std::optional(InputMode::TOUCH);
    if (auto* drag = dynamic_cast<const engine::TouchDragEvent*>(&event))
        return drag->from_mouse ? std::nullopt : std::optional(InputMode::TOUCH);
    // A tap may also arrive as a mouse click; ignoring that click keeps one tap from flipping the
    // mode to touch and back.
    if (auto* button = dynamic_cast<const engine::MouseButtonEvent*>(&event))
        return button->is_from_touch() ? std::nullopt : std::optional(InputMode::MOUSE_KEYBOARD);
    if (dynamic_cast<const engine::KeyEvent*>(&event)) return InputMode::MOUSE_KEYBOARD;
    return std::nullopt;
}

void InputManager::handle_event(const engine::InputEvent& event) {
    if (std::optional<InputMode> new_mode = mode_of(event)) set_mode(*new_mode);
}

void InputManager::set_mode(InputMode new_mode) {
    // Without this check each key press would log and signal again.
    if (new_mode == mode) return;
    // Stored before the signal, so a listener that asks is_controller() gets the new answer.
    mode = new_mode;
    engine::Log::info("Input mode changed: %s", mode_name(mode));
    input_mode_changed.emit(mode);
}

}  // namespace game

namespace game {

engine::Vec2 InputManager::to_world(engine::Vec2 screen_point) {
    const WorldView* view = WorldView::current();
    return view ? view->screen_to_world(screen_point) : screen_point;
}

void InputManager::set_route(engine::InputRouter* route) {
    // The old route is let go first, so events come from one route only, and setting the same
    // route twice does not handle each event twice.
    if (engine::InputRouter* before = route_.get()) before->received.disconnect_all(this);
    route_ = route;
    if (route)
        route->received.connect(this, [this](const engine::InputEvent& e) { handle_event(e); });
}

engine::Input* InputManager::input() const {
    engine::InputRouter* route = route_.get();
    return route ? &route->input() : nullptr;
}

engine::Vec2 InputManager::pointer_world_position() const {
    engine::Input* in = input();
    return in ? to_world(in->mouse_position()) : engine::Vec2{};
}

}  // namespace game

/*
 * Turns input events into device state and action state that game code can poll. `handle_event`
 * first updates the devices, then matches the event against every binding and records each match
 * as a source of its action through `set_source`. `_refresh` reduces an action's sources to
 * strengths, a pressed flag and the frames of its last press and release, which the "just" polls
 * compare with `frame_`. Any change to sources or dead zones has to be followed by `_refresh`, and
 * any change to the set of actions by a new `layout_`.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/action_event.h"
#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/controller_connection_event.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"

namespace engine {

namespace {

// First field of a source. It keeps inputs apart whose codes share a number, such as a key and a
// controller button.
enum SourceKind { KEY_SOURCE, MOUSE_SOURCE, BUTTON_SOURCE, AXIS_SOURCE, CODE_SOURCE };

// A stick this far out is a player's hand, not drift.
constexpr float DEVICE_USE_THRESHOLD = 0.5f;

// The input inside `event` that `binding` answers to. The axis half is part of it, so a stick
// pushed left and then right releases the left half.
std::tuple<int, int64_t, int, int> source_of(const InputEvent& event, const InputBinding& binding) {
    // The device is the event's, not the binding's, so with a binding for any device two pads hold
    // the action separately, and `drop_device` can find what each one holds.
    if (auto* e = dynamic_cast<const ControllerButtonEvent*>(&event)) {
        return {BUTTON_SOURCE, e->device, e->button, 0};
    }
    if (auto* e = dynamic_cast<const ControllerAxisEvent*>(&event)) {
        return {AXIS_SOURCE, e->device, e->axis, binding.axis_sign};
    }
    if (binding.kind == InputBinding::Kind::MOUSE_BUTTON) return {MOUSE_SOURCE, 0, binding.code, 0};
    return {KEY_SOURCE, 0, binding.code, 0};
}

// Whether a held input may have come through `binding`.
bool fed_by(const std::tuple<int, int64_t, int, int>& source, const InputBinding& binding) {
    // The reverse of `source_of`. No case accepts CODE_SOURCE, so an action pressed from code
    // stays held when a binding is erased.
    auto [kind, device, code, sign] = source;
    bool device_ok = binding.device == InputBinding::ANY_DEVICE || binding.device == device;
    switch (binding.kind) {
        case InputBinding::Kind::KEY:
            return kind == KEY_SOURCE && code == binding.code;
        case InputBinding::Kind::MOUSE_BUTTON:
            return kind == MOUSE_SOURCE && code == binding.code;
        case InputBinding::Kind::CONTROLLER_BUTTON:
            return kind == BUTTON_SOURCE && code == binding.code && device_ok;
        case InputBinding::Kind::CONTROLLER_AXIS:
            return kind == AXIS_SOURCE && code == binding.code && sign == binding.axis_sign &&
                   device_ok;
    }
    return false;
}

uint64_t new_layout() {
    // Shared by every Input in the process. The first value handed out is 1, so 0 is never a valid
    // layout.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

Input::Input(InputMap map) : map_(std::move(map)), layout_(new_layout()) {
    // Every action gets its state up front, because `_state` takes an action as known by its
    // presence in `states_`.
    for (const auto& [name, action] : map_.actions()) states_.try_emplace(name);
}

void Input::handle_event(const InputEvent& event) {
    // Runs for handled events and key repeats too, ahead of the early returns below.
    track_devices(event);

    const bool may_press = !event.is_handled();
    if (auto* e = dynamic_cast<const ActionEvent*>(&event)) {
        // Needed before `set_source`, whose `states_[action]` would otherwise create a state for
        // an unknown name and make it known.
        if (!_known(e->action)) return;
        // The same source as `action_press` and `action_release` use, so either way of releasing
        // ends a press made the other way. A press of strength 0 acts as a release.
        set_source(e->action, {CODE_SOURCE, 0, 0, 0},
                   e->pressed ? std::clamp(e->strength, 0.0f, 1.0f) : 0.0f, may_press);
        return;
    }
    // A repeat changes nothing about what is held. `is_event_action_pressed` deals with repeats
    // for callers that want them.
    if (auto* e = dynamic_cast<const KeyEvent*>(&event); e && e->echo) return;

    // No early exit: one event may feed several actions, or several bindings of one action. A
    // match of 0 is a release, while no value means the binding does not concern this event.
    for (const auto& [name, action] : map_.actions()) {
        for (const InputBinding& binding : action.bindings) {
            if (auto raw = binding.match(event))
                set_source(name, source_of(event, binding), *raw, may_press);
        }
    }
}

void Input::track_devices(const InputEvent& event) {
    if (auto* e = dynamic_cast<const KeyEvent*>(&event)) {
        if (e->pressed) {
            keys_.insert(e->keycode);
        } else {
            keys_.erase(e->keycode);
        }
        last_device_ = DeviceKind::KEYBOARD;
    } else if (auto* e = dynamic_cast<const MouseButtonEvent*>(&event)) {
        mouse_position_ = e->position;
        // A wheel notch is not a held button, so it stays out of the mask. It can still drive
        // actions through bindings.
        if (!is_wheel(e->button)) {
            if (e->pressed) {
                mouse_buttons_ |= mouse_button_bit(e->button);
            } else {
                mouse_buttons_ &= ~mouse_button_bit(e->button);
            }
        }
        if (!e->is_from_touch()) last_device_ = DeviceKind::MOUSE;
    } else if (auto* e = dynamic_cast<const MouseMotionEvent*>(&event)) {
        mouse_position_ = e->position;
        if (!e->is_from_touch()) last_device_ = DeviceKind::MOUSE;
    } else if (auto* e = dynamic_cast<const TouchEvent*>(&event)) {
        if (e->pressed) {
            touches_[e->index] = e->position;
        } else {
            touches_.erase(e->index);
        }
        if (!e->from_mouse) last_device_ = DeviceKind::TOUCH;
    } else if (auto* e = dynamic_cast<const TouchDragEvent*>(&event)) {
        // Only fingers known to be down are moved. After `release_all`, a finger still sliding
        // does not reappear until it touches again.
        if (touches_.count(e->index)) touches_[e->index] = e->position;
        if (!e->from_mouse) last_device_ = DeviceKind::TOUCH;
    } else if (dynamic_cast<const ControllerButtonEvent*>(&event)) {
        last_device_ = DeviceKind::CONTROLLER;
    } else if (auto* e = dynamic_cast<const ControllerAxisEvent*>(&event)) {
        // The size counts, not the side: -0.6 switches to the controller, 0.3 does not.
        if (std::fabs(e->value) >= DEVICE_USE_THRESHOLD) last_device_ = DeviceKind::CONTROLLER;
    } else if (auto* e = dynamic_cast<const ControllerConnectionEvent*>(&event)) {
        if (!e->connected) drop_device(e->device);
    }
}

void Input::set_source(const std::string& action, const Source& source, float raw, bool may_press) {
    ActionState& state = states_[action];
    // A handled event may not add a source, but may update one already holding: a stick held at
    // 0.6 can still move to 0.9. A raw value of 0 always gets past this line, so releases are
    // never lost.
    if (raw > 0.0f && !may_press && !state.sources.count(source)) return;
    if (raw > 0.0f) {
        state.sources[source] = raw;
    } else {
        state.sources.erase(source);
    }
    _refresh(action, state);
}

void Input::_refresh(const std::string& action, ActionState& state) {
    float raw = 0.0f;
    // The strongest source wins rather than the sum: a key at 1.0 and a stick at 0.4 give 1.0, and
    // letting go of the key leaves 0.4.
    for (const auto& [_, value] : state.sources) raw = std::max(raw, value);
    const float dead_zone = map_.dead_zone(action);
    // The test against 0 matters for a dead zone of 0, where an action with no sources would
    // otherwise count as pressed.
    const bool pressed = raw > 0.0f && raw >= dead_zone;
    state.raw_strength = raw;
    if (!pressed) {
        state.strength = 0.0f;
    } else if (dead_zone >= 1.0f) {
        // A dead zone of 1 would make the division below one by zero.
        state.strength = 1.0f;
    } else {
        // With a dead zone of 0.2, a raw 0.6 gives 0.4 / 0.8 = 0.5. Exactly at the dead zone the
        // action is pressed with strength 0.
        state.strength = std::clamp((raw - dead_zone) / (1.0f - dead_zone), 0.0f, 1.0f);
    }
    // Stamped only on a change, so a second key pressed while the action is held gives no new
    // "just pressed". Both tests need the old `pressed`, hence its update comes last.
    if (pressed && !state.pressed) state.pressed_frame = frame_;
    if (!pressed && state.pressed) state.released_frame = frame_;
    state.pressed = pressed;
}

void Input::drop_sources(const std::string& action) {
    auto it = states_.find(action);
    if (it == states_.end()) return;
    // Clears presses made from code as well as those from devices.
    it->second.sources.clear();
    _refresh(action, it->second);
}

void Input::drop_device(int device) {
    for (auto& [name, state] : states_) {
        std::erase_if(state.sources, [device](const auto& entry) {
            int kind = std::get<0>(entry.first);
            // The kind is checked first because key, mouse and code sources carry device 0, and a
            // controller with id 0 would otherwise release them as well.
            return (kind == BUTTON_SOURCE || kind == AXIS_SOURCE) &&
                   std::get<1>(entry.first) == device;
        });
        _refresh(name, state);
    }
}

void Input::release_all() {
    for (auto& [name, state] : states_) {
        state.sources.clear();
        // Refreshing lets actions that were held report "just released" in the current frame. The
        // pointer position and last device are kept.
        _refresh(name, state);
    }
    keys_.clear();
    mouse_buttons_ = 0;
    touches_.clear();
}

bool Input::_known(const std::string& action) const {
    return _state(action) != nullptr;
}

const Input::ActionState* Input::_state(const std::string& action) const {
    auto it = states_.find(action);
    if (it != states_.end()) return &it->second;
    // The insert succeeds only the first time, so a poll made every frame logs once for each name.
    if (warned_.insert(action).second) Log::warn("Unknown input action [%s]", action);
    return nullptr;
}

const Input::ActionState* Input::_state(const InputAction& action) const {
    // The kept pointer stays good while the layout is unchanged, as an unordered_map does not move
    // its elements when it grows. The input's address alone would not do, since a later Input
    // could have the same one. A null result is kept too, until the layout changes.
    if (action.input_ != this || action.layout_ != layout_) {
        action.state_ = _state(action.name());
        action.input_ = this;
        action.layout_ = layout_;
    }
    return static_cast<const ActionState*>(action.state_);
}

bool Input::is_action_pressed(const std::string& action) const {
    const ActionState* s = _state(action);
    return s && s->pressed;
}

bool Input::is_action_pressed(const InputAction& action) const {
    const ActionState* s = _state(action);
    return s && s->pressed;
}

bool Input::is_action_just_pressed(const std::string& action) const {
    return _just_pressed(_state(action));
}

bool Input::is_action_just_pressed(const InputAction& action) const {
    return _just_pressed(_state(action));
}

bool Input::is_action_just_released(const std::string& action) const {
    return _just_released(_state(action));
}

bool Input::is_action_just_released(const InputAction& action) const {
    return _just_released(_state(action));
}

float Input::get_action_strength(const std::string& action) const {
    const ActionState* s = _state(action);
    return s ? s->strength : 0.0f;
}

float Input::get_action_raw_strength(const std::string& action) const {
    const ActionState* s = _state(action);
    return s ? s->raw_strength : 0.0f;
}

float Input::get_axis(const std::string& negative, const std::string& positive) const {
    // Each side has its own dead zone applied first. Strengths of 0.75 and 0.25 give 0.5, and
    // equal ones cancel out.
    return get_action_strength(positive) - get_action_strength(negative);
}

Vec2 Input::get_vector(const std::string& negative_x, const std::string& positive_x,
                       const std::string& negative_y, const std::string& positive_y,
                       float dead_zone) const {
    // Raw strengths, because the dead zone applies to the length of the whole vector. Cutting each
    // action first would lose the small part of a slightly tilted direction.
    Vec2 v{get_action_raw_strength(positive_x) - get_action_raw_strength(negative_x),
           get_action_raw_strength(positive_y) - get_action_raw_strength(negative_y)};
    if (dead_zone < 0.0f)
        dead_zone = _mean_dead_zone(negative_x, positive_x, negative_y, positive_y);
    return _vector(v, dead_zone);
}

Vec2 Input::get_vector(const InputAction& negative_x, const InputAction& positive_x,
                       const InputAction& negative_y, const InputAction& positive_y,
                       float dead_zone) const {
    // The counterpart of `get_action_raw_strength` that goes through the action's kept state.
    auto raw = [this](const InputAction& action) {
        const ActionState* s = _state(action);
        return s ? s->raw_strength : 0.0f;
    };
    if (dead_zone < 0.0f)
        dead_zone = _mean_dead_zone(negative_x.name(), positive_x.name(), negative_y.name(),
                                    positive_y.name());
    return _vector({raw(positive_x) - raw(negative_x), raw(positive_y) - raw(negative_y)},
                   dead_zone);
}

float Input::_mean_dead_zone(const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d) const {
    // Dead zones of 0.5, 0.5, 0.2 and 0.2 give 0.35.
    return (map_.dead_zone(a) + map_.dead_zone(b) + map_.dead_zone(c) + map_.dead_zone(d)) / 4.0f;
}

Vec2 Input::_vector(Vec2 v, float dead_zone) const {
    const float length = v.length();
    // The test for 0 protects the division by `length` below, whatever the dead zone is.
    if (length <= dead_zone || length == 0.0f) return {};
    const float scaled = dead_zone >= 1.0f ? 1.0f : (length - dead_zone) / (1.0f - dead_zone);
    // Changes the length and keeps the direction. With a dead zone of 0.2, (0.36, 0.48) has length
    // 0.6, is scaled to 0.5 and becomes (0.3, 0.4). Two keys giving (1, 1) are capped at length 1,
    // so a diagonal is no stronger than a straight direction.
    return v * (std::min(scaled, 1.0f) / length);
}

void Input::action_press(const std::string& action, float strength) {
    if (!_known(action)) return;
    // Code has a single source for each action: pressing again replaces the strength, and one
    // release ends it.
    set_source(action, {CODE_SOURCE, 0, 0, 0}, std::clamp(strength, 0.0f, 1.0f));
}

void Input::action_release(const std::string& action) {
    if (!_known(action)) return;
    set_source(action, {CODE_SOURCE, 0, 0, 0}, 0.0f);
}

bool Input::is_event_action(const InputEvent& event, const std::string& action) const {
    return _known(action) && map_.match(event, action).has_value();
}

bool Input::is_event_action_pressed(const InputEvent& event, const std::string& action,
                                    bool allow_echo) const {
    if (!_known(action)) return false;
    // Judges the event alone, without looking at whether the action is already held.
    if (auto* e = dynamic_cast<const KeyEvent*>(&event); e && e->echo && !allow_echo) return false;
    auto raw = map_.match(event, action);
    return raw && *raw > 0.0f && *raw >= map_.dead_zone(action);
}

bool Input::is_event_action_released(const InputEvent& event, const std::string& action) const {
    if (!_known(action)) return false;
    auto raw = map_.match(event, action);
    // An axis event inside the dead zone counts as a release even if the action was not held. The
    // test for 0 covers a dead zone of 0, which no raw strength lies below.
    return raw && (*raw == 0.0f || *raw < map_.dead_zone(action));
}

bool Input::is_mouse_button_pressed(MouseButton button) const {
    return (mouse_buttons_ & mouse_button_bit(button)) != 0;
}

bool Input::add_action(const std::string& action, float dead_zone) {
    // Forgotten so that the name is logged again if the action is later erased and still polled.
    warned_.erase(action);
    if (!map_.add_action(action, dead_zone)) return false;
    states_.try_emplace(action);
    // Makes each InputAction that kept a null for this name search again.
    layout_ = new_layout();
    return true;
}

bool Input::erase_action(const std::string& action) {
    states_.erase(action);
    // The state is gone, so pointers kept by InputActions must not be used again. The new layout
    // makes them search before their next use.
    layout_ = new_layout();
    return map_.erase_action(action);
}

bool Input::add_binding(const std::string& action, const InputBinding& binding) {
    // Held state is untouched: a key already down does not drive the action until it is pressed
    // anew.
    return map_.add_binding(action, binding);
}

bool Input::erase_binding(const std::string& action, const InputBinding& binding) {
    if (!map_.erase_binding(action, binding)) return false;
    auto it = states_.find(action);
    if (it == states_.end()) return true;
    std::erase_if(it->second.sources,
                  [&binding](const auto& entry) { return fed_by(entry.first, binding); });
    // The action stays pressed if another source still holds it past the dead zone.
    _refresh(action, it->second);
    return true;
}

bool Input::clear_bindings(const std::string& action) {
    if (!map_.clear_bindings(action)) return false;
    drop_sources(action);
    return true;
}

bool Input::set_dead_zone(const std::string& action, float dead_zone) {
    if (!map_.set_dead_zone(action, dead_zone)) return false;
    // The sources keep raw strengths, so the new dead zone applies at once: a stick at 0.4 lets go
    // of the action in this frame when the dead zone rises from 0.2 to 0.5.
    if (auto it = states_.find(action); it != states_.end()) _refresh(action, it->second);
    return true;
}

}  // namespace engine

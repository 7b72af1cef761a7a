#pragma once
// The state of the input devices and the named actions, fed with every event the app receives.
//
// The input route (InputRouter) starts each frame with `begin_frame` and hands every event
// here once the interface has had it, during the tree's input step, so the frame's `process`
// sees "just pressed" and "just released" for exactly the frame whose events did it.

#include <SDL_keycode.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/input/input_action.h"
#include "engine/input/input_map.h"

namespace engine {

/// The kind of device that sent the latest meaningful event (stick drift below the default dead
/// zone and mouse events made up from touches do not count).
enum class DeviceKind { NONE, KEYBOARD, MOUSE, TOUCH, CONTROLLER };

class Input {
public:
    explicit Input(InputMap map = InputMap::with_defaults());

    /// Starts a new frame: what was "just" pressed or released before is no longer.
    void begin_frame() { ++frame_; }
    uint64_t frame() const { return frame_; }

    /// Updates the devices' and actions' state from one event. An event already handled (the
    /// interface used it) still moves the pointer and lets go of what it releases, but presses
    /// nothing new: a click on a button is not also a click on what lies behind it.
    void handle_event(const InputEvent& event);

    // --- actions ---------------------------------------------------------------------------------
    /// Held: some binding drives the action at or past its dead zone.
    bool is_action_pressed(const std::string& action) const;
    /// Pressed during this frame. A press and release within one frame (a quick tap, a wheel
    /// notch) gives both "just pressed" and "just released" though it is no longer held.
    bool is_action_just_pressed(const std::string& action) const;
    bool is_action_just_released(const std::string& action) const;
    /// 0..1: 0 inside the dead zone, rising to 1 at full deflection (a button is 1).
    float get_action_strength(const std::string& action) const;
    /// 0..1, the dead zone not applied: what get_vector builds on.
    float get_action_raw_strength(const std::string& action) const;
    /// Strength of `positive` minus strength of `negative`.
    float get_axis(const std::string& negative, const std::string& positive) const;
    /// A 2D direction from four actions with a circular dead zone: zero while its length is at
    /// or below `dead_zone`, then rescaled so it grows from 0 at the dead zone to length 1. A
    /// negative `dead_zone` takes the mean of the four actions' dead zones.
    Vec2 get_vector(const std::string& negative_x, const std::string& positive_x,
                    const std::string& negative_y, const std::string& positive_y,
                    float dead_zone = -1.0f) const;
    /// The same polls through an action named once: no search after the first.
    bool is_action_pressed(const InputAction& action) const;
    bool is_action_just_pressed(const InputAction& action) const;
    bool is_action_just_released(const InputAction& action) const;
    Vec2 get_vector(const InputAction& negative_x, const InputAction& positive_x,
                    const InputAction& negative_y, const InputAction& positive_y,
                    float dead_zone = -1.0f) const;
    /// Presses or releases an action from code, as if one more binding did.
    void action_press(const std::string& action, float strength = 1.0f);
    void action_release(const std::string& action);

    /// The event is a press or release of one of the action's bindings (or an ActionEvent of it).
    bool is_event_action(const InputEvent& event, const std::string& action) const;
    /// ... and it presses the action (past its dead zone). Key repeats count only with
    /// `allow_echo`.
    bool is_event_action_pressed(const InputEvent& event, const std::string& action,
                                 bool allow_echo = false) const;
    bool is_event_action_released(const InputEvent& event, const std::string& action) const;

    // --- bindings, changeable at run time --------------------------------------------------------
    const InputMap& map() const { return map_; }
    bool add_action(const std::string& action, float dead_zone = InputMap::DEFAULT_DEAD_ZONE);
    bool erase_action(const std::string& action);
    bool add_binding(const std::string& action, const InputBinding& binding);
    /// A binding erased while it is held no longer holds the action.
    bool erase_binding(const std::string& action, const InputBinding& binding);
    bool clear_bindings(const std::string& action);
    bool set_dead_zone(const std::string& action, float dead_zone);

    // --- devices ---------------------------------------------------------------------------------
    /// In the viewport's logical coordinates; follows touches too (the platform moves the
    /// pointer with the first finger).
    Vec2 mouse_position() const { return mouse_position_; }
    /// Held buttons as `mouse_button_bit`s.
    uint32_t mouse_button_mask() const { return mouse_buttons_; }
    bool is_mouse_button_pressed(MouseButton button) const;
    bool is_key_pressed(SDL_Keycode keycode) const { return keys_.count(keycode) > 0; }
    /// Fingers down, by finger index, at their latest positions.
    const std::map<int, Vec2>& touch_points() const { return touches_; }
    DeviceKind last_device() const { return last_device_; }

    /// Lets go of everything held (the window lost focus and will not see the releases).
    void release_all();

private:
    static constexpr uint64_t NEVER = UINT64_MAX;

    // One physical input feeding an action: kind, device, code, axis half.
    using Source = std::tuple<int, int64_t, int, int>;

    struct ActionState {
        std::map<Source, float> sources;  // raw strength of each input holding the action
        float raw_strength = 0.0f;
        float strength = 0.0f;
        bool pressed = false;
        uint64_t pressed_frame = NEVER;
        uint64_t released_frame = NEVER;
    };

    void track_devices(const InputEvent& event);
    /// `may_press` false: the source may change or let go but not start holding the action.
    void set_source(const std::string& action, const Source& source, float raw,
                    bool may_press = true);
    void _refresh(const std::string& action, ActionState& state);
    void drop_sources(const std::string& action);
    void drop_device(int device);
    const ActionState* _state(const std::string& action) const;
    const ActionState* _state(const InputAction& action) const;
    /// The one rule of the polls, whichever way the action was named.
    bool _just_pressed(const ActionState* s) const { return s && s->pressed_frame == frame_; }
    bool _just_released(const ActionState* s) const { return s && s->released_frame == frame_; }
    /// The circular dead zone's rescaling of get_vector.
    Vec2 _vector(Vec2 raw, float dead_zone) const;
    float _mean_dead_zone(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) const;
    bool _known(const std::string& action) const;

    InputMap map_;
    // One for each known action, so that a poll is one look-up that also tells it is known.
    std::unordered_map<std::string, ActionState> states_;
    /// Tells apart every set of actions any input has had: a new one for each input and each
    /// action added or erased, so that an InputAction's kept state is never another's.
    uint64_t layout_;
    uint64_t frame_ = 0;

    Vec2 mouse_position_;
    uint32_t mouse_buttons_ = 0;
    std::set<SDL_Keycode> keys_;
    std::map<int, Vec2> touches_;
    DeviceKind last_device_ = DeviceKind::NONE;

    mutable std::set<std::string> warned_;  // unknown actions already logged once
};

}  // namespace engine

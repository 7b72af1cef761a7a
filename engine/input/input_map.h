#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_binding.h"

namespace engine {

/// Named actions and the inputs bound to them. Game code asks about "shoot", never about the
/// space bar, so players can rebind and every device plays the same way.
class InputMap {
public:
    /// Below this a controller axis counts as at rest (sticks never rest exactly at 0).
    static constexpr float DEFAULT_DEAD_ZONE = 0.5f;

    struct Action {
        float dead_zone = DEFAULT_DEAD_ZONE;
        std::vector<InputBinding> bindings;
    };

    /// The game's actions with their default keyboard, mouse and controller bindings:
    ///   click        left mouse, pad A
    ///   shoot        Space, pad A, right trigger (A fires when aiming with the stick; the
    ///                trigger is there for players who keep the thumb on the stick)
    ///   cancel       Escape, pad B (the right mouse button is "rmb", which code checks itself)
    ///   aim_*        left stick, d-pad
    ///   steer_*      Q / E, shoulder buttons
    ///   settings     Escape, pad Start
    ///   fullscreen   F11, Alt+Enter
    ///   rmb          right mouse
    ///   debug        F1, backquote
    ///   ui_*         arrows, d-pad, left stick
    ///   ui_accept    Enter, keypad Enter, Space, pad A
    ///   ui_cancel    Escape, pad B
    static InputMap with_defaults();

    /// False (and a log line) when the action already exists.
    bool add_action(const std::string& action, float dead_zone = DEFAULT_DEAD_ZONE);
    bool erase_action(const std::string& action);
    bool has_action(const std::string& action) const;
    std::vector<std::string> action_names() const;
    const Action* find(const std::string& action) const;
    const std::map<std::string, Action>& actions() const { return actions_; }

    /// False when the action is unknown (with a log line) or already has that binding.
    bool add_binding(const std::string& action, const InputBinding& binding);
    /// False when the action is unknown or lacks that binding.
    bool erase_binding(const std::string& action, const InputBinding& binding);
    bool clear_bindings(const std::string& action);
    bool set_dead_zone(const std::string& action, float dead_zone);
    /// The action's dead zone, DEFAULT_DEAD_ZONE for an unknown one.
    float dead_zone(const std::string& action) const;

    /// How strongly `event` drives `action` (see InputBinding::match), or nothing when the event
    /// is not about one of its bindings.
    std::optional<float> match(const InputEvent& event, const std::string& action) const;

private:
    Action* find_logged(const std::string& action);

    std::map<std::string, Action> actions_;
};

}  // namespace engine

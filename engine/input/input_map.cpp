/*
 * Keeps a table from action names to a dead zone and a list of bindings, and answers how strongly
 * an event drives an action. The default table is built through the same calls that later change
 * it, so the same checks apply to both. Edits look the action up with a logged warning when it is
 * unknown, while plain queries stay silent. Matching returns the raw strength and leaves applying
 * the dead zone to the caller.
 */
#include "engine/input/input_map.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/action_event.h"

namespace engine {

namespace {

using B = InputBinding;

struct DefaultAction {
    const char* name;
    std::vector<InputBinding> bindings;
};

// The bindings used by several actions are built once at the top. None of the controller bindings
// names a device, so they answer to any controller.
std::vector<DefaultAction> default_actions() {
    const B pad_a = B::controller_button(SDL_CONTROLLER_BUTTON_A);
    const B pad_b = B::controller_button(SDL_CONTROLLER_BUTTON_B);
    const B pad_left = B::controller_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const B pad_right = B::controller_button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    const B pad_up = B::controller_button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    const B pad_down = B::controller_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    const B stick_left = B::controller_axis(SDL_CONTROLLER_AXIS_LEFTX, -1);
    const B stick_right = B::controller_axis(SDL_CONTROLLER_AXIS_LEFTX, +1);
    // SDL's vertical stick axis grows downwards, so up is the negative half.
    const B stick_up = B::controller_axis(SDL_CONTROLLER_AXIS_LEFTY, -1);
    const B stick_down = B::controller_axis(SDL_CONTROLLER_AXIS_LEFTY, +1);
    return {
        {"click", {B::mouse_button(MouseButton::LEFT), pad_a}},
        {"shoot",
         {B::key(SDLK_SPACE), pad_a, B::controller_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, +1)}},
        {"cancel", {B::key(SDLK_ESCAPE), pad_b}},
        {"aim_left", {stick_left, pad_left}},
        {"aim_right", {stick_right, pad_right}},
        {"aim_up", {stick_up, pad_up}},
        {"aim_down", {stick_down, pad_down}},
        {"steer_left", {B::key(SDLK_q), B::controller_button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)}},
        {"steer_right",
         {B::key(SDLK_e), B::controller_button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)}},
        {"settings", {B::key(SDLK_ESCAPE), B::controller_button(SDL_CONTROLLER_BUTTON_START)}},
        {"end_round", {B::key(SDLK_TAB), B::controller_button(SDL_CONTROLLER_BUTTON_Y)}},
        {"fullscreen",
         {B::key(SDLK_F11), B::key(SDLK_RETURN, KEY_MOD_ALT), B::key(SDLK_KP_ENTER, KEY_MOD_ALT)}},
        {"rmb", {B::mouse_button(MouseButton::RIGHT)}},
        {"debug", {B::key(SDLK_F1), B::key(SDLK_BACKQUOTE)}},
        {"ui_left", {B::key(SDLK_LEFT), pad_left, stick_left}},
        {"ui_right", {B::key(SDLK_RIGHT), pad_right, stick_right}},
        {"ui_up", {B::key(SDLK_UP), pad_up, stick_up}},
        {"ui_down", {B::key(SDLK_DOWN), pad_down, stick_down}},
        {"ui_accept", {B::key(SDLK_RETURN), B::key(SDLK_KP_ENTER), B::key(SDLK_SPACE), pad_a}},
        {"ui_cancel", {B::key(SDLK_ESCAPE), pad_b}},
        // Tab is the end-round key too: nothing on the table takes focus, so the table has it
        // while the interface has nothing focused.
        {"ui_focus_next", {B::key(SDLK_TAB)}},
        {"ui_focus_prev", {B::key(SDLK_TAB, KEY_MOD_SHIFT)}},
    };
}

}  // namespace

InputMap InputMap::with_defaults() {
    InputMap map;
    for (const DefaultAction& a : default_actions()) {
        // The action has to exist before its bindings are added, since add_binding refuses an
        // unknown name.
        map.add_action(a.name);
        for (const InputBinding& b : a.bindings) map.add_binding(a.name, b);
    }
    return map;
}

bool InputMap::add_action(const std::string& action, float dead_zone) {
    // Checked first because the indexing below would silently reach the existing entry and
    // overwrite a dead zone that was already set.
    if (actions_.count(action)) {
        Log::warn("Input action [%s] already exists", action);
        return false;
    }
    // Indexing creates the entry with an empty binding list. The dead zone is held to 0..1, the
    // range of the strengths: 1.5 is stored as 1.
    actions_[action].dead_zone = std::clamp(dead_zone, 0.0f, 1.0f);
    return true;
}

bool InputMap::erase_action(const std::string& action) {
    return actions_.erase(action) > 0;
}

bool InputMap::has_action(const std::string& action) const {
    return actions_.count(action) > 0;
}

// The names come out in alphabetical order, the order of the map's keys, not in the order they
// were added.
std::vector<std::string> InputMap::action_names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : actions_) names.push_back(name);
    return names;
}

// The pointer leads into the map. Adding or erasing other actions leaves it valid, but erasing
// this one, or destroying the map, makes it dangle.
const InputMap::Action* InputMap::find(const std::string& action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

// The lookup behind the calls that change an action, so that a misspelt name shows up in the log.
// It never creates the action.
InputMap::Action* InputMap::find_logged(const std::string& action) {
    auto it = actions_.find(action);
    if (it == actions_.end()) {
        Log::warn("Unknown input action [%s]", action);
        return nullptr;
    }
    return &it->second;
}

bool InputMap::add_binding(const std::string& action, const InputBinding& binding) {
    Action* a = find_logged(action);
    if (!a) return false;
    // Equality covers every field, so Enter and Alt+Enter count as two bindings. Refusing an exact
    // duplicate keeps the list unique, which lets erase_binding stop at the first one it finds.
    if (std::find(a->bindings.begin(), a->bindings.end(), binding) != a->bindings.end()) {
        return false;
    }
    a->bindings.push_back(binding);
    return true;
}

bool InputMap::erase_binding(const std::string& action, const InputBinding& binding) {
    Action* a = find_logged(action);
    if (!a) return false;
    auto it = std::find(a->bindings.begin(), a->bindings.end(), binding);
    if (it == a->bindings.end()) return false;
    a->bindings.erase(it);
    return true;
}

bool InputMap::clear_bindings(const std::string& action) {
    Action* a = find_logged(action);
    if (!a) return false;
    // The action itself stays, with its dead zone, and can be given new bindings.
    a->bindings.clear();
    return true;
}

bool InputMap::set_dead_zone(const std::string& action, float dead_zone) {
    Action* a = find_logged(action);
    if (!a) return false;
    a->dead_zone = std::clamp(dead_zone, 0.0f, 1.0f);
    return true;
}

float InputMap::dead_zone(const std::string& action) const {
    const Action* a = find(action);
    return a ? a->dead_zone : DEFAULT_DEAD_ZONE;
}

std::optional<float> InputMap::match(const InputEvent& event, const std::string& action) const {
    // An action event names its action outright, so it is answered before the table is consulted,
    // even for a name the table lacks. A press of strength 1.4 gives 1, and a release gives 0
    // whatever its strength.
    if (auto* e = dynamic_cast<const ActionEvent*>(&event)) {
        if (e->action != action) return std::nullopt;
        return e->pressed ? std::clamp(e->strength, 0.0f, 1.0f) : 0.0f;
    }
    const Action* a = find(action);
    if (!a) return std::nullopt;
    for (const InputBinding& b : a->bindings) {
        // The test asks whether there is an answer, not whether it is above zero: a release gives
        // 0 and must be passed on. The first binding in the list that answers decides, and later
        // ones are not asked.
        if (auto raw = b.match(event)) return raw;
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once
// Which family of input device the player is using: mouse and keyboard, touch, or a game
// controller. Aiming, the shot widget and the interface adapt to it (controller icons show only
// in controller mode). It hears every event of the input route as it arrives, before the
// interface takes any, so it follows the player inside popups too, while the game is paused.

#include "engine/core/input_event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/services/service.h"

#include <optional>

namespace engine {
class Input;
class InputRouter;
}  // namespace engine

namespace game {

enum class InputMode { MOUSE_KEYBOARD = 0, TOUCH = 1, CONTROLLER = 2 };

class InputManager : public Service<InputManager>, public engine::Object {
public:
    /// The stick deflection that counts as controller use.
    static constexpr float STICK_THRESHOLD = 0.5f;

    /// Starts in the mode of the device (touch on phones and tablets, controller on a handheld
    /// console, else mouse and keyboard) and logs it; no signal.
    InputManager();
    /// Starts in `initial` (tests, and a platform that knows better).
    explicit InputManager(InputMode initial);

    /// Phones and tablets start in touch, a handheld console in controller, the rest in mouse
    /// and keyboard.
    static InputMode initial_mode(bool is_mobile, bool is_handheld_console);
    /// The handheld console tells the game through its environment ("SteamDeck" = "1").
    static bool is_steam_deck();
    static const char* mode_name(InputMode mode);

    /// Switches the mode when the event is meaningful use of another family.
    void handle_event(const engine::InputEvent& event);
    /// The family an event belongs to, or nothing for events that say nothing about it (mouse
    /// motion, small stick motion, triggers, mouse clicks made up from touches).
    static std::optional<InputMode> mode_of(const engine::InputEvent& event);

    /// Follows the events of `route` and reads its devices and actions (the app's, or a test's
    /// scripted one); null lets go.
    void set_route(engine::InputRouter* route);
    /// The devices' and actions' state the game reads; null without a route.
    engine::Input* input() const;
    /// The pointer in world units: through the game's camera when there is one, else as the
    /// viewport has it. The origin without an input.
    engine::Vec2 pointer_world_position() const;
    /// A viewport point in world units, through the camera when there is one.
    static engine::Vec2 to_world(engine::Vec2 screen_point);

    bool is_controller() const { return mode == InputMode::CONTROLLER; }
    bool is_touch() const { return mode == InputMode::TOUCH; }
    bool is_mouse_keyboard() const { return mode == InputMode::MOUSE_KEYBOARD; }

    InputMode mode = InputMode::MOUSE_KEYBOARD;
    /// The new mode, once per change.
    engine::Signal<InputMode> input_mode_changed;

private:
    void set_mode(InputMode new_mode);
    engine::Handle<engine::InputRouter> route_;
};

}  // namespace game

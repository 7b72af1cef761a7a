/*
 * Feeds input events to an InputManager and checks which mode it ends in, how often it signals a
 * change, and how a viewport point becomes a world point. Small builders make one event apiece,
 * and the mode tests pass these to handle_event, then read the mode through the field, the signal
 * or the query methods. The conversion test calls the static to_world, which is given nothing but
 * the point, so its result depends on whether a camera is in the scene tree at that moment.
 */
#include "game/services/input_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/input/touch_drag_event.h"
#include "engine/input/touch_event.h"
#include "game/services/global.h"
#include "game/table/camera.h"

namespace game {
namespace {

// With from_touch the click carries the touch device id, marking it as made from a tap, and must
// not pull the game out of touch mode.
std::unique_ptr<engine::InputEvent> click(bool from_touch = false) {
    auto e = std::make_unique<engine::MouseButtonEvent>();
    e->button = engine::MouseButton::LEFT;
    e->pressed = true;
    if (from_touch) e->device = engine::MouseEvent::TOUCH_DEVICE;
    return e;
}
std::unique_ptr<engine::InputEvent> key() {
    auto e = std::make_unique<engine::KeyEvent>();
    e->keycode = SDLK_SPACE;
    e->pressed = true;
    return e;
}
// The value is a fraction of full travel with a sign, such as 0.4 or -0.9, not SDL's raw 16-bit
// number.
std::unique_ptr<engine::InputEvent> axis(SDL_GameControllerAxis which, float value) {
    auto e = std::make_unique<engine::ControllerAxisEvent>();
    e->axis = which;
    e->value = value;
    return e;
}
std::unique_ptr<engine::InputEvent> pad_button() {
    auto e = std::make_unique<engine::ControllerButtonEvent>();
    e->button = SDL_CONTROLLER_BUTTON_A;
    e->pressed = true;
    return e;
}
std::unique_ptr<engine::InputEvent> touch(bool from_mouse = false) {
    auto e = std::make_unique<engine::TouchEvent>();
    e->pressed = true;
    e->from_mouse = from_mouse;
    return e;
}
std::unique_ptr<engine::InputEvent> drag() {
    return std::make_unique<engine::TouchDragEvent>();
}
std::unique_ptr<engine::InputEvent> motion() {
    return std::make_unique<engine::MouseMotionEvent>();
}

TEST(InputManager, StartsInTheDevicesMode) {
    // Touch wins when both arguments are true, so the order of the two checks matters.
    EXPECT_EQ(InputManager::initial_mode(true, false), InputMode::TOUCH);
    EXPECT_EQ(InputManager::initial_mode(true, true), InputMode::TOUCH);
    EXPECT_EQ(InputManager::initial_mode(false, true), InputMode::CONTROLLER);
    EXPECT_EQ(InputManager::initial_mode(false, false), InputMode::MOUSE_KEYBOARD);
}

TEST(InputManager, EventsSwitchTheModeWithOneSignalPerChange) {
    using M = InputMode;
    // The case holds a factory, not an event: the initializer list copies its elements, which a
    // unique_ptr member would forbid, and the loop needs two events per case.
    struct Case {
        const char* what;
        M start;
        std::function<std::unique_ptr<engine::InputEvent>()> event;
        M want;
    };
    // The stick rows pin the threshold: 0.4 leaves the mode alone, 0.5 switches it, and -0.9 shows
    // that the size counts, not the sign. A trigger at 1.0 is past that threshold and still must
    // not switch.
    const std::vector<Case> cases = {
        {"a click on a handheld console", M::CONTROLLER, [] { return click(); }, M::MOUSE_KEYBOARD},
        {"a key on a handheld console", M::CONTROLLER, key, M::MOUSE_KEYBOARD},
        {"a pad button", M::MOUSE_KEYBOARD, pad_button, M::CONTROLLER},
        {"a stick at 0.4", M::MOUSE_KEYBOARD, [] { return axis(SDL_CONTROLLER_AXIS_LEFTX, 0.4f); },
         M::MOUSE_KEYBOARD},
        {"a stick at 0.5", M::MOUSE_KEYBOARD, [] { return axis(SDL_CONTROLLER_AXIS_LEFTX, 0.5f); },
         M::CONTROLLER},
        {"the right stick up", M::TOUCH, [] { return axis(SDL_CONTROLLER_AXIS_RIGHTY, -0.9f); },
         M::CONTROLLER},
        {"a trigger pulled fully", M::MOUSE_KEYBOARD,
         [] { return axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.0f); }, M::MOUSE_KEYBOARD},
        {"a touch", M::MOUSE_KEYBOARD, [] { return touch(); }, M::TOUCH},
        {"a touch drag", M::CONTROLLER, drag, M::TOUCH},
        {"a click made up from a tap", M::TOUCH, [] { return click(true); }, M::TOUCH},
        {"a touch made up from the mouse", M::MOUSE_KEYBOARD, [] { return touch(true); },
         M::MOUSE_KEYBOARD},
        {"mouse motion", M::CONTROLLER, motion, M::CONTROLLER},
        {"a second key press", M::MOUSE_KEYBOARD, key, M::MOUSE_KEYBOARD},
    };
    for (const Case& c : cases) {
        InputManager input(c.start);
        std::vector<InputMode> signalled;
        input.input_mode_changed.connect_static([&](InputMode m) { signalled.push_back(m); });
        // The temporary event dies at the end of this statement, so the manager must not keep a
        // reference to it.
        input.handle_event(*c.event());
        input.handle_event(*c.event());  // the same event again changes nothing more
        EXPECT_EQ(input.mode, c.want) << c.what;
        if (c.want == c.start)
            EXPECT_TRUE(signalled.empty()) << c.what;
        else
            EXPECT_EQ(signalled, std::vector<InputMode>{c.want}) << c.what;
    }
}

TEST(InputManager, AskersSeeTheCurrentMode) {
    InputManager input(InputMode::TOUCH);
    EXPECT_TRUE(input.is_touch());
    input.handle_event(*pad_button());
    EXPECT_TRUE(input.is_controller());
    input.handle_event(*key());
    EXPECT_TRUE(input.is_mouse_keyboard());
    EXPECT_STREQ(InputManager::mode_name(input.mode), "MOUSE_KEYBOARD");
}

TEST(InputManager, ViewportPointsGoThroughTheCameraOnlyWhileItIsInTheTree) {
    // Declared before the tree, so it is destroyed after it and outlives the camera.
    Global global;
    engine::SceneTree tree;
    const engine::Vec2 screen{100.0f, 50.0f};
    EXPECT_EQ(InputManager::to_world(screen), screen);

    Camera& camera = tree.root().add_child<Camera>();
    camera.set_logic_position({300.0f, 200.0f});
    engine::Vec2 world = InputManager::to_world(screen);
    EXPECT_EQ(world, camera.screen_to_world(screen));
    // Without this check, a camera that left points unchanged would pass the line above and prove
    // nothing.
    EXPECT_NE(world, screen);

    // Holding the removed camera keeps it alive, so the next check shows that leaving the tree
    // ends the conversion, not the camera's destruction.
    std::unique_ptr<engine::Node> away = tree.root().remove_child(camera);
    EXPECT_EQ(InputManager::to_world(screen), screen);
}

}  // namespace
}  // namespace game

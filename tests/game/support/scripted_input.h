#pragma once
// Input scripted frame by frame through the game's own input route: each event reaches the
// input-mode tracker, the interface, the polled state and the tree exactly as the app hands it
// over, one frame at a time on the virtual clock.

#include "engine/core/scene_tree.h"
#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/ui/input_router.h"

#include <memory>
#include <vector>

namespace game::test {

struct ScriptedInput {
    explicit ScriptedInput(engine::SceneTree& tree, engine::Vec2 viewport = {1280.0f, 720.0f})
        : route(tree, viewport), tree_(tree) {}

    using EventPtr = std::unique_ptr<engine::InputEvent>;
    /// One frame whose input is `events`, in order.
    void frame(std::vector<EventPtr> events = {}) {
        route.begin_frame();
        for (EventPtr& e : events) route.push(std::move(e));
        tree_.step(1.0 / 60.0);
    }
    void idle(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    template <class... E>
    void frame_of(E... events) {
        std::vector<EventPtr> list;
        (list.push_back(std::move(events)), ...);
        frame(std::move(list));
    }
    /// A click pressed and let go within one frame, as a quick tap of the button gives.
    void click(engine::Vec2 p) { frame_of(move_to(p), press(p), release(p)); }
    /// A mouse drag in screen points: pressed at `from`, moved in ten steps, let go at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        frame_of(move_to(from));
        frame_of(press(from));
        for (int i = 1; i <= 10; ++i) frame_of(move_to(from.lerp(to, i / 10.0f)));
        frame_of(release(to));
    }
    /// A key pressed in one frame and let go in the next.
    void tap(SDL_Keycode keycode, uint16_t modifiers = engine::KEY_MOD_NONE) {
        frame_of(key(keycode, true, modifiers));
        frame_of(key(keycode, false, modifiers));
    }

    static EventPtr move_to(engine::Vec2 p) {
        auto e = std::make_unique<engine::MouseMotionEvent>();
        e->position = p;
        return e;
    }
    static EventPtr mouse(engine::MouseButton button, bool pressed, engine::Vec2 p) {
        auto e = std::make_unique<engine::MouseButtonEvent>();
        e->button = button;
        e->pressed = pressed;
        e->position = p;
        return e;
    }
    static EventPtr press(engine::Vec2 p) { return mouse(engine::MouseButton::LEFT, true, p); }
    static EventPtr release(engine::Vec2 p) { return mouse(engine::MouseButton::LEFT, false, p); }
    static EventPtr key(SDL_Keycode keycode, bool pressed,
                        uint16_t modifiers = engine::KEY_MOD_NONE) {
        auto e = std::make_unique<engine::KeyEvent>();
        e->keycode = keycode;
        e->pressed = pressed;
        e->modifiers = modifiers;
        return e;
    }
    static EventPtr pad(SDL_GameControllerButton button, bool pressed) {
        auto e = std::make_unique<engine::ControllerButtonEvent>();
        e->button = button;
        e->pressed = pressed;
        return e;
    }
    static EventPtr axis(SDL_GameControllerAxis which, float value) {
        auto e = std::make_unique<engine::ControllerAxisEvent>();
        e->axis = which;
        e->value = value;
        return e;
    }

    engine::InputRouter route;
    engine::Input& input = route.input();

private:
    engine::SceneTree& tree_;
};

}  // namespace game::test

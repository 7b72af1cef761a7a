#pragma once
// A text field's player through the input route: each event goes in a frame of its own, as
// a player's presses and typing arrive.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/text_input_event.h"
#include "engine/ui/input_router.h"

namespace engine::test {

struct TypingInput {
    SceneTree tree;
    InputRouter route;

    explicit TypingInput(Vec2 viewport) : route(tree, viewport) {}

    void send(std::unique_ptr<InputEvent> e) {
        route.begin_frame();
        route.push(std::move(e));
        tree.step(1.0 / 60.0);
    }
    /// A press and release of `button` at `at`.
    void mouse(MouseButton button, Vec2 at) {
        for (bool down : {true, false}) {
            auto e = std::make_unique<MouseButtonEvent>();
            e->button = button;
            e->pressed = down;
            e->position = at;
            send(std::move(e));
        }
    }
    void click(Vec2 at) { mouse(MouseButton::LEFT, at); }
    void type(const std::string& text) {
        auto e = std::make_unique<TextInputEvent>();
        e->text = text;
        send(std::move(e));
    }
    void key(SDL_Keycode code, uint16_t modifiers = KEY_MOD_NONE, int times = 1) {
        for (int i = 0; i < times; ++i) {
            auto e = std::make_unique<KeyEvent>();
            e->keycode = code;
            e->pressed = true;
            e->modifiers = modifiers;
            send(std::move(e));
        }
    }
};

}  // namespace engine::test

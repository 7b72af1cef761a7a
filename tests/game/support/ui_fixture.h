#pragma once
// The game's interface on its own: the services a screen reaches, a scene tree with the
// registry's popups, and input scripted through the game's input route. `sounds` lists the
// effects played, in order.

#include "scene_services.h"
#include "scripted_input.h"

#include "engine/core/scene_tree.h"
#include "engine/input/touch_event.h"
#include "engine/ui/gui.h"

#include <memory>
#include <string>
#include <vector>

namespace game::test {

struct UiFixture {
    SceneServices services;
    engine::SceneTree tree;
    ScriptedInput input{tree};
    UIManager& ui = services.ui;
    std::vector<std::string> sounds;

    UiFixture() {
        services.input_manager.set_route(&input.route);
        services.audio.sfx_played.connect_static(
            [this](const std::string& id) { sounds.push_back(id); });
        ui.start();
    }
    ~UiFixture() {
        // The scene goes while the services it reaches are still there.
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }

    engine::Gui& gui() { return input.route.gui(); }
    /// A screen layer for the controls under test.
    engine::Node& screen() { return tree.root().add_child<engine::Node>("Screen"); }

    void click(const engine::Control& control) { input.click(control.get_global_rect().center()); }
    /// A finger's tap: the touch, and the mouse events the platform makes of it.
    void tap(engine::Vec2 p) {
        input.frame_of(touch(p, true), touch_mouse(p, true));
        input.frame_of(touch(p, false), touch_mouse(p, false));
    }
    static ScriptedInput::EventPtr touch(engine::Vec2 p, bool pressed) {
        auto e = std::make_unique<engine::TouchEvent>();
        e->position = p;
        e->pressed = pressed;
        return e;
    }
    static ScriptedInput::EventPtr touch_mouse(engine::Vec2 p, bool pressed) {
        auto e = std::make_unique<engine::MouseButtonEvent>();
        e->button = engine::MouseButton::LEFT;
        e->pressed = pressed;
        e->position = p;
        e->device = engine::MouseEvent::TOUCH_DEVICE;
        return e;
    }
    /// Presses and lets go of a pad button over two frames.
    void pad(SDL_GameControllerButton button) {
        input.frame_of(ScriptedInput::pad(button, true));
        input.frame_of(ScriptedInput::pad(button, false));
    }
    void clear_sounds() { sounds.clear(); }
};

}  // namespace game::test

#pragma once
// A headless table with a cue ball and a scripted input source: events go through the input
// state, the input-mode tracker and the tree exactly as the app hands them over, one frame at a
// time on the virtual clock. The stand-in driver counts shots and records the impulses.

#include "table_fixture.h"

#include "engine/input/controller_axis_event.h"
#include "engine/input/controller_button_event.h"
#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "game/services/input_manager.h"
#include "game/services/settings_manager.h"
#include "game/services/tutorial_manager.h"
#include "game/services/ui_manager.h"
#include "game/table/player_ball.h"
#include "game/table/shoot_ui.h"

#include <memory>
#include <vector>

namespace game::test {

struct AimFixture : TableFixture {
    static constexpr engine::Vec2 CUE_SPOT{0.0f, 250.0f};

    explicit AimFixture(InputMode mode = InputMode::MOUSE_KEYBOARD, bool short_guide = false)
        : input_manager(mode) {
        input_manager.set_input(&input);
        auto ball = std::make_unique<PlayerBall>(world, short_guide);
        ball->set_item(make_item("PLAYER", 0));
        ball->set_position(CUE_SPOT);
        cue = &balls_parent->add_child(std::move(ball));
        cue->ball_init();
        cue->spawn();
        frame();
    }

    // --- the driver ----------------------------------------------------------------------------
    bool has_shots() const override { return shots_left > 0; }
    bool can_shoot() const override { return shooting_allowed; }
    void shoot(engine::Vec2 impulse) override {
        impulses.push_back(impulse);
        --shots_left;
    }

    // --- scripted input ------------------------------------------------------------------------
    using EventPtr = std::unique_ptr<engine::InputEvent>;
    /// One frame whose input is `events`, in order.
    void frame(std::vector<EventPtr> events = {}) {
        input.begin_frame();
        for (EventPtr& e : events) {
            input.handle_event(*e);
            input_manager.handle_event(*e);
            tree.push_input(std::move(e));
        }
        tree.step(1.0 / 60.0);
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

    /// Presses at `from`, drags to `to` over `drag_frames` frames, holds there `hold_frames`
    /// frames, and releases.
    void pull(engine::Vec2 from, engine::Vec2 to, int drag_frames = 6, int hold_frames = 10) {
        frame_of(move_to(from), press(from));
        for (int i = 1; i <= drag_frames; ++i)
            frame_of(move_to(from.lerp(to, static_cast<float>(i) / drag_frames)));
        idle(hold_frames);
        frame_of(release(to));
    }

    engine::Input input;
    InputManager input_manager;
    SettingsManager settings;
    UIManager ui;
    TutorialManager tutorials;
    PlayerBall* cue = nullptr;
    int shots_left = 5;
    bool shooting_allowed = true;
    std::vector<engine::Vec2> impulses;
};

}  // namespace game::test

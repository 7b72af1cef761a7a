#pragma once
// A headless table with a cue ball, played through scripted input on the virtual clock. The
// stand-in driver counts shots and records the impulses.

#include "scripted_input.h"
#include "table_fixture.h"

#include "game/table/player_ball.h"
#include "game/table/shoot_ui.h"

#include <memory>
#include <vector>

namespace game::test {

struct AimFixture : TableFixture, ScriptedInput {
    static constexpr engine::Vec2 CUE_SPOT{0.0f, 250.0f};

    explicit AimFixture(InputMode mode = InputMode::MOUSE_KEYBOARD, bool short_guide = false)
        : ScriptedInput(tree) {
        input_manager.mode = mode;
        input_manager.set_route(&route);
        auto ball = std::make_unique<PlayerBall>(world, this, short_guide);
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
    /// Presses at `from`, drags to `to` over `drag_frames` frames, holds there `hold_frames`
    /// frames, and releases.
    void pull(engine::Vec2 from, engine::Vec2 to, int drag_frames = 6, int hold_frames = 10) {
        frame_of(move_to(from), press(from));
        for (int i = 1; i <= drag_frames; ++i)
            frame_of(move_to(from.lerp(to, static_cast<float>(i) / drag_frames)));
        idle(hold_frames);
        frame_of(release(to));
    }

    PlayerBall* cue = nullptr;
    int shots_left = 5;
    bool shooting_allowed = true;
    std::vector<engine::Vec2> impulses;
};

}  // namespace game::test

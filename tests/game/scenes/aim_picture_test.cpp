// Aiming as a player sees it: a headless game frame through the real renderer while the mouse
// pulls the cue ball back, checked where the aim guide must show.

#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/render/image.h"
#include "engine/render/main_loop.h"
#include "game/camera.h"
#include "game/game_app.h"
#include "game/game_manager.h"
#include "game/player_ball.h"
#include "game/prediction.h"
#include "game/services.h"
#include "game/table_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

using engine::Vec2;

// Each channel must pass the threshold, so the weakest one decides: pale grey counts as light,
// while a colour such as 0.9, 0.9, 0.2 does not.
bool light(engine::Color c) {
    return c.r > 0.55f && c.g > 0.55f && c.b > 0.55f;
}

TEST(AimPicture, TheGuideShowsAlongAPulledBackShot) {
    Services services;
    services.start();
    CommandLine command_line;
    command_line.seed = "7";
    std::string error;
    ASSERT_TRUE(GameApp::choose_run(command_line, error)) << error;

    auto shot = std::filesystem::temp_directory_path() / "cuebound_aim_picture.png";
    // A picture left by an earlier run would let the load at the end succeed even if this run
    // wrote none.
    std::filesystem::remove(shot);
    engine::MainLoop::Settings settings;
    settings.window = {"aim", 1280, 720, /*headless=*/true};
    // The run has to cover the wait until the ball stands, one frame for the press and twenty for
    // the pull.
    settings.frames = 150;
    settings.screenshot = shot;
    Vec2 cue_at;
    Vec2 guide_end;
    {
        auto loop = engine::MainLoop::create(settings);
        if (!loop) GTEST_SKIP() << "no offscreen window here";
        engine::Input input;
        services.input_manager->set_input(&input);
        GameManager& game = loop->tree().root().add_child<GameManager>();
        loop->tree().root().add_child<TableView>(*game.table);
        game.camera->make_current();

        // The mouse presses beside the cue ball once it stands, then pulls straight down.
        int pulled = -1;
        // The press waits until the ball exists, has spawned and is at rest; until then a frame
        // only begins its input.
        loop->on_frame = [&](double) {
            input.begin_frame();
            PlayerBall* cue = game.player_ball.get();
            if (!cue || !cue->spawned || cue->is_moving()) return;
            // Both the input state and the scene tree get the event. The input state must read it
            // first, because the tree then takes ownership.
            auto send = [&](std::unique_ptr<engine::InputEvent> e) {
                input.handle_event(*e);
                loop->tree().push_input(std::move(e));
            };
            Vec2 press_at = cue->position() + Vec2{0.0f, 70.0f};
            if (pulled < 0) {
                cue_at = cue->position();
                auto move = std::make_unique<engine::MouseMotionEvent>();
                move->position = game.camera->world_to_screen(press_at);
                send(std::move(move));
                auto press = std::make_unique<engine::MouseButtonEvent>();
                press->button = engine::MouseButton::LEFT;
                press->pressed = true;
                press->position = game.camera->world_to_screen(press_at);
                send(std::move(press));
                pulled = 0;
            } else if (pulled < 20) {
                auto move = std::make_unique<engine::MouseMotionEvent>();
                // The count rises before it is used, so the offsets run from 8 to 160 and the
                // mouse ends 70 + 160 = 230 units from the ball. No release is sent, which leaves
                // the shot in preparation for the checks below.
                move->position =
                    game.camera->world_to_screen(press_at + Vec2{0.0f, 8.0f * ++pulled});
                send(std::move(move));
            }
        };
        ASSERT_EQ(loop->run(), 0);
        ASSERT_TRUE(game.player_ball);
        ASSERT_TRUE(game.player_ball->preparing_shot);
        auto* guide = dynamic_cast<Prediction*>(game.player_ball->prediction);
        ASSERT_TRUE(guide && guide->line1.visible);
        guide_end = guide->line1.to;
        // Sample in screen pixels while the camera is still there.
        cue_at = game.camera->world_to_screen(cue_at);
        guide_end = game.camera->world_to_screen(guide_end);
        // The input lives in this block while the services outlive it, so the pointer is cleared
        // before the input is destroyed.
        services.input_manager->set_input(nullptr);
        loop->tree().root().remove_child(game);
    }
    auto image = engine::Image::load(shot);
    ASSERT_TRUE(image);
    // Halfway along the guide, a light line crosses the cloth.
    Vec2 mid = cue_at.lerp(guide_end, 0.5f);
    bool found = false;
    // The pull was vertical, so the guide runs up the screen and a sideways scan crosses it. Seven
    // pixels, from -3 to 3, leave room for rounding to whole pixels and for a thin line.
    for (int dx = -3; dx <= 3 && !found; ++dx)
        found = light(image->get_pixel(static_cast<int>(mid.x) + dx, static_cast<int>(mid.y)));
    EXPECT_TRUE(found)
        << image->get_pixel(static_cast<int>(mid.x), static_cast<int>(mid.y)).to_hex();
    // Setting the variable KEEP_AIM_PICTURE leaves the picture in the temporary folder for a look
    // by eye.
    if (!std::getenv("KEEP_AIM_PICTURE")) std::filesystem::remove(shot);
}

}  // namespace
}  // namespace game

// Aiming as a player sees it: headless game frames through the real renderer while the mouse
// pulls the cue ball back, checked where the aim guide and the shot widget must show.

#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/render/image.h"
#include "engine/render/main_loop.h"
#include "game/app/game_app.h"
#include "game/run/game_manager.h"
#include "game/services/services.h"
#include "game/table/camera.h"
#include "game/table/player_ball.h"
#include "game/table/prediction.h"
#include "game/table/shoot_ui.h"
#include "game/table/table_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace game {
namespace {

using engine::Vec2;

bool light(engine::Color c) {
    return c.r > 0.55f && c.g > 0.55f && c.b > 0.55f;
}
bool reddish(engine::Color c) {
    return c.r > c.g + 0.3f && c.r > c.b + 0.3f;
}

/// What a frame showed, in screen pixels.
struct AimFrame {
    std::optional<engine::Image> image;
    Vec2 cue, guide_end, widget_fire;
    bool preparing = false, guide = false, widget = false;
};

/// Plays a seeded game headless until the cue ball stands, presses the mouse beside it and
/// pulls straight down; with `release`, lets go after the pull. The last frame is kept.
AimFrame aim(bool precise, bool release) {
    AimFrame out;
    Services services;
    services.start();
    services.settings_manager->shot_mode = precise ? SHOT_MODES::PRECISE : SHOT_MODES::FAST;
    CommandLine command_line;
    command_line.seed = "7";
    std::string error;
    if (!GameApp::choose_run(command_line, error)) return out;

    // One file per case: the test runner plays the cases side by side.
    auto shot = std::filesystem::temp_directory_path() /
                (std::string("cuebound_aim_picture_") + (precise ? "precise" : "fast") + ".png");
    std::filesystem::remove(shot);
    engine::MainLoop::Settings settings;
    settings.window = {"aim", 1280, 720, /*headless=*/true};
    settings.frames = 150;
    settings.screenshot = shot;
    {
        auto loop = engine::MainLoop::create(settings);
        if (!loop) return out;
        services.input_manager->set_route(&loop->input_router());
        GameManager& game = loop->tree().root().add_child<GameManager>();
        loop->tree().root().add_child<TableView>(*game.table);
        game.camera->make_current();

        int pulled = -1;
        Vec2 press_at;
        loop->on_frame = [&](double) {
            PlayerBall* cue = game.player_ball.get();
            if (!cue || !cue->spawned || cue->is_moving()) return;
            auto send = [&](std::unique_ptr<engine::InputEvent> e) {
                loop->input_router().push(std::move(e));
            };
            auto button = [&](bool pressed, Vec2 at) {
                auto e = std::make_unique<engine::MouseButtonEvent>();
                e->button = engine::MouseButton::LEFT;
                e->pressed = pressed;
                e->position = game.camera->world_to_screen(at);
                send(std::move(e));
            };
            auto move = [&](Vec2 at) {
                auto e = std::make_unique<engine::MouseMotionEvent>();
                e->position = game.camera->world_to_screen(at);
                send(std::move(e));
            };
            if (pulled < 0) {
                out.cue = cue->position();
                press_at = cue->position() + Vec2{0.0f, 70.0f};
                move(press_at);
                button(true, press_at);
                pulled = 0;
            } else if (pulled < 20) {
                move(press_at + Vec2{0.0f, 8.0f * ++pulled});
            } else if (pulled == 20 && release) {
                button(false, press_at + Vec2{0.0f, 160.0f});
                ++pulled;
            }
        };
        loop->run();
        PlayerBall* cue = game.player_ball.get();
        if (cue) {
            out.preparing = cue->preparing_shot;
            auto* guide = dynamic_cast<Prediction*>(cue->prediction);
            out.guide = guide && guide->line1.visible && guide->is_visible();
            if (guide) out.guide_end = game.camera->world_to_screen(guide->line1.to);
            ShootUI& ui = *cue->shoot_ui;
            out.widget = ui.showing && ui.steering_visible;
            out.widget_fire = game.camera->world_to_screen(ui.get_global_position() +
                                                           ui.steer_fire.rect().center());
        }
        out.cue = game.camera->world_to_screen(out.cue);
        services.input_manager->set_route(nullptr);
        loop->tree().root().remove_child(game);
    }
    out.image = engine::Image::load(shot);
    if (!std::getenv("KEEP_AIM_PICTURE")) std::filesystem::remove(shot);
    return out;
}

bool any_near(const engine::Image& image, Vec2 at, bool (*test)(engine::Color)) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (test(image.get_pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy)))
                return true;
    return false;
}

TEST(AimPicture, TheGuideShowsAlongAPulledBackShot) {
    AimFrame f = aim(/*precise=*/false, /*release=*/false);
    if (!f.image) GTEST_SKIP() << "no offscreen window here";
    ASSERT_TRUE(f.preparing);
    ASSERT_TRUE(f.guide);
    EXPECT_TRUE(any_near(*f.image, f.cue.lerp(f.guide_end, 0.5f), light));
}

TEST(AimPicture, PreciseModesWidgetShowsInAWideWindow) {
    AimFrame f = aim(/*precise=*/true, /*release=*/true);
    if (!f.image) GTEST_SKIP() << "no offscreen window here";
    ASSERT_TRUE(f.preparing);  // waiting for the fire control
    ASSERT_TRUE(f.widget);
    ASSERT_GT(f.widget_fire.y, 0.0f);
    ASSERT_LT(f.widget_fire.y, 720.0f);
    EXPECT_TRUE(any_near(*f.image, f.widget_fire + Vec2{0.0f, 18.0f}, reddish));
}

}  // namespace
}  // namespace game

// Aiming as a player sees it: headless game frames through the real renderer while the mouse
// pulls the cue ball back, checked where the aim guide and the shot widget must show.

#include "engine/app/main_loop.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/render/image.h"
#include "game/app/game_app.h"
#include "game/app/services.h"
#include "game/run/game_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/camera.h"
#include "game/table/cue_view.h"
#include "game/table/player_ball.h"
#include "game/table/prediction.h"
#include "game/table/shoot_ui.h"
#include "game/table/table_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    /// The same frame drawn again without the cue stick.
    std::optional<engine::Image> without_stick;
    Vec2 cue, guide_end, widget_fire;
    /// The cue stick's two ends.
    Vec2 stick_tip, stick_tail;
    bool preparing = false, guide = false, widget = false;
};

/// Plays a seeded game headless until the cue ball stands, presses the mouse beside it and
/// pulls toward `pull` (straight down by default); with `release`, lets go after the pull. The
/// last frame is kept, in a file of its own for each `name`.
AimFrame aim(const char* name, bool precise, bool release, Vec2 pull = {0.0f, 1.0f}) {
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
                (std::string("cuebound_aim_picture_") + name + ".png");
    std::filesystem::remove(shot);
    engine::MainLoop::Settings settings;
    settings.window = {"aim", 1280, 720, /*headless=*/true};
    settings.frames = 150;
    settings.screenshot = shot;
    {
        auto loop = engine::MainLoop::create(settings);
        if (!loop) return out;
        services.input_manager->set_route(&loop->input_router());
        GameManager& game = loop->tree().root().add_child(ShopManager::make_game());
        loop->tree().root().add_child<TableView>(game.table);
        game.camera.make_current();

        int pulled = -1;
        Vec2 press_at;
        loop->on_frame = [&](double) {
            PlayerBall* cue = game.table_balls.player_ball.get();
            if (!cue || !cue->life().spawned || cue->is_moving()) return;
            auto send = [&](std::unique_ptr<engine::InputEvent> e) {
                loop->input_router().push(std::move(e));
            };
            auto button = [&](bool pressed, Vec2 at) {
                auto e = std::make_unique<engine::MouseButtonEvent>();
                e->button = engine::MouseButton::LEFT;
                e->pressed = pressed;
                e->position = game.camera.world_to_screen(at);
                send(std::move(e));
            };
            auto move = [&](Vec2 at) {
                auto e = std::make_unique<engine::MouseMotionEvent>();
                e->position = game.camera.world_to_screen(at);
                send(std::move(e));
            };
            if (pulled < 0) {
                out.cue = cue->position();
                press_at = cue->position() + pull * 70.0f;
                move(press_at);
                button(true, press_at);
                pulled = 0;
            } else if (pulled < 20) {
                move(press_at + pull * (8.0f * ++pulled));
            } else if (pulled == 20 && release) {
                button(false, press_at + pull * 160.0f);
                ++pulled;
            }
        };
        loop->run();
        PlayerBall* cue = game.table_balls.player_ball.get();
        if (cue) {
            out.preparing = cue->aim().preparing_shot;
            auto* guide = dynamic_cast<Prediction*>(cue->prediction());
            out.guide = guide && guide->line1.visible && guide->is_visible();
            if (guide) out.guide_end = game.camera.world_to_screen(guide->line1.to);
            ShootUI& ui = *cue->shoot_ui();
            out.widget = ui.showing && ui.steering_visible;
            out.widget_fire = game.camera.world_to_screen(ui.steer_center(*ui.steer_fire));
            Vec2 axis = Vec2::from_angle(cue->cue_looks().cue_angle);
            float half = CueView::CUE_LENGTH * 0.5f;
            out.stick_tip = game.camera.world_to_screen(
                cue->cue_looks().cue_world_pos + axis * (cue->cue_looks().cue_offset + half));
            out.stick_tail = game.camera.world_to_screen(
                cue->cue_looks().cue_world_pos + axis * (cue->cue_looks().cue_offset - half));
            cue->cue_view()->hide();  // the frame without the stick
            loop->canvas().draw_frame();
            out.without_stick = loop->renderer().read_pixels();
        }
        out.cue = game.camera.world_to_screen(out.cue);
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
    AimFrame f = aim("guide", /*precise=*/false, /*release=*/false);
    if (!f.image) GTEST_SKIP() << "no offscreen window here";
    ASSERT_TRUE(f.preparing);
    ASSERT_TRUE(f.guide);
    EXPECT_TRUE(any_near(*f.image, f.cue.lerp(f.guide_end, 0.5f), light));
}

TEST(AimPicture, PreciseModesWidgetShowsInAWideWindow) {
    AimFrame f = aim("widget", /*precise=*/true, /*release=*/true);
    if (!f.image) GTEST_SKIP() << "no offscreen window here";
    ASSERT_TRUE(f.preparing);  // waiting for the fire control
    ASSERT_TRUE(f.widget);
    ASSERT_GT(f.widget_fire.y, 0.0f);
    ASSERT_LT(f.widget_fire.y, 720.0f);
    EXPECT_TRUE(any_near(*f.image, f.widget_fire + Vec2{0.0f, 18.0f}, reddish));
}

TEST(AimPicture, TheCueLiesUnderTheDisplays) {
    // Pulled toward the panels right of the table, the cue reaches under them. Along its middle
    // line it either shows in full or changes nothing: never faintly through a display.
    AimFrame f =
        aim("under_displays", /*precise=*/false, /*release=*/false, Vec2{1.0f, -1.1f}.normalized());
    if (!f.image || !f.without_stick) GTEST_SKIP() << "no offscreen window here";
    ASSERT_TRUE(f.preparing);
    int shown = 0, hidden = 0, faint_run = 0, longest_faint_run = 0;
    for (int i = 0; i <= 1000; ++i) {
        Vec2 p = f.stick_tail.lerp(f.stick_tip, i / 1000.0f);
        if (p.x < 0 || p.y < 0 || p.x >= f.image->width() || p.y >= f.image->height()) continue;
        engine::Color with = f.image->get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        engine::Color without =
            f.without_stick->get_pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        float change = std::max({std::abs(with.r - without.r), std::abs(with.g - without.g),
                                 std::abs(with.b - without.b)});
        bool faint = change > 0.0f && change < 0.15f;
        shown += change >= 0.15f;
        hidden += change == 0.0f;
        faint_run = faint ? faint_run + 1 : 0;
        longest_faint_run = std::max(longest_faint_run, faint_run);
    }
    EXPECT_GT(shown, 100);
    EXPECT_GT(hidden, 20);  // it did pass under something
    // A few samples at the soft edge of a panel or a heart, never a stretch of the stick.
    EXPECT_LE(longest_faint_run, 6);
}

}  // namespace
}  // namespace game

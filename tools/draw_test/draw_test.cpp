// A window with the cue ball's face spinning under the ball shader, and the face itself in a
// frame beside it: hold the left mouse button over the frame to paint red on the face.
// --headless runs it with no display (for --frames and --screenshot).
//
//   build/draw_test [--headless] [--frames N] [--screenshot PATH] [--content DIR]

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/app/main_loop.h"
#include "engine/io/content_folder.h"
#include "game/app/services.h"
#include "game/data/game_info.h"
#include "game/dev/draw_test.h"
#include "game/table/ball_face.h"

namespace {

constexpr int WIDTH = 800;
constexpr int HEIGHT = 440;
constexpr const char* FACE_ID = "PLAYER";

int usage(const std::string& problem) {
    std::fprintf(stderr,
                 "draw_test: %s\nusage: draw_test [--headless] [--frames N] "
                 "[--screenshot PATH] [--content DIR]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::MainLoop::Settings settings;
    settings.window = {"draw test", WIDTH, HEIGHT, /*headless=*/false};
    std::string content;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            settings.window.headless = true;
        } else if (i + 1 >= argc) {
            return usage("an option is missing its value");
        } else if (arg == "--frames") {
            char tail = 0;
            long long frames = 0;
            if (std::sscanf(argv[++i], "%lld%c", &frames, &tail) != 1 || frames < 1)
                return usage("a frame count is a whole number from 1, not " + std::string(argv[i]));
            settings.frames = frames;
        } else if (arg == "--screenshot") {
            settings.screenshot = argv[++i];
        } else if (arg == "--content") {
            content = argv[++i];
        } else {
            return usage("unknown option " + std::string(arg));
        }
    }
    if (!engine::ContentFolder::find(game::GAME_ID, content)) return 1;
    // Made before the window, so that it outlives what the services put in the window's tree.
    game::Services services;
    auto loop = engine::MainLoop::create(settings);
    if (!loop) return 1;
    loop->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));
    services.start();
    game::BallResourcePtr face = services.ball_database->get_ball_by_id(FACE_ID);
    if (!face) {
        std::fprintf(stderr, "draw_test: the content has no ball %s to paint on\n", FACE_ID);
        return 1;
    }
    loop->tree().root().add_child<game::DrawTest>(game::BallFace::bake_image(*face),
                                                  engine::Vec2{220, 220}, 160.0f,
                                                  engine::Vec2{440, 60}, engine::Vec2{760, 380});
    return loop->run();
}

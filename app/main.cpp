// Start-up: reads the command line, opens the window, builds the starting scene and runs the
// main loop.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/io/content_folder.h"
#include "game/app/command_line.h"
#include "game/app/game_app.h"
#include "game/data/game_info.h"
#include "game/services/audio_manager.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<game::CommandLine> cl = game::CommandLine::parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "cuebound: %s\n%s\n", error.c_str(), game::CommandLine::usage());
        return 2;
    }
    if (!game::GameApp::start_up(*cl)) return 1;

    engine::MainLoop::Settings settings;
    settings.window.title = game::GAME_NAME;
    settings.window.icon = engine::ContentFolder::file(game::APP_ICON);
    settings.window.width = cl->width;
    settings.window.height = cl->height;
    settings.window.headless = cl->headless;
    settings.window.drawn = cl->draws();
    settings.frames = cl->frames;
    settings.screenshot = cl->screenshot;
    // Nobody plays a headless run with a pad: its frames need not look for one.
    settings.controllers = !cl->headless;
    std::unique_ptr<engine::MainLoop> loop = engine::MainLoop::create(settings);
    if (!loop) {
        std::fprintf(stderr, "cuebound: no window could be opened\n");
        return 1;
    }

    loop->on_frame = [](double delta) { game::AudioManager::get().update(delta); };

    // The game: its services, the run the command line asks for, and its scene.
    if (loop->is_drawn()) loop->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));
    return game::GameApp(*cl, *loop).run();
}

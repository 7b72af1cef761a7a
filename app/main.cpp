// Start-up: reads the command line, opens the window, builds the starting scene and runs the
// main loop.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/sdl_event_translator.h"
#include "engine/render/main_loop.h"
#include "game/app/command_line.h"
#include "game/app/game_app.h"
#include "game/app/game_info.h"
#include "game/services/audio_manager.h"
#include "game/services/input_manager.h"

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
    settings.window.width = cl->width;
    settings.window.height = cl->height;
    settings.window.headless = cl->headless;
    settings.frames = cl->frames;
    settings.screenshot = cl->screenshot;
    std::unique_ptr<engine::MainLoop> loop = engine::MainLoop::create(settings);
    if (!loop) {
        std::fprintf(stderr, "cuebound: no window could be opened\n");
        return 1;
    }

    // Input: every SDL event becomes engine input events, fed to the input state and the tree.
    engine::Input input;
    engine::SdlEventTranslator translator;
    auto fit_input = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(loop->window().sdl_window(), &w, &h);
        translator.set_window_size({static_cast<float>(w), static_cast<float>(h)});
        float scale = w > 0 ? static_cast<float>(loop->window().width()) / w : 1.0f;
        translator.set_viewport_transform(scale > 0 ? 1.0f / scale : 1.0f, {});
    };
    fit_input();
    loop->on_event = [&](const SDL_Event& sdl) {
        if (sdl.type == SDL_WINDOWEVENT && sdl.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            fit_input();
        for (auto& event : translator.translate(sdl)) {
            input.handle_event(*event);
            if (auto* modes = game::InputManager::get_if()) modes->handle_event(*event);
            loop->tree().push_input(std::move(event));
        }
    };
    loop->on_frame = [&](double delta) {
        input.begin_frame();
        if (auto* audio = game::AudioManager::get_if()) audio->update(delta);
    };

    // The game: its services, the run the command line asks for, and its scene.
    loop->canvas().set_clear_color(engine::Color::from_rgba8(18, 22, 30));
    return game::GameApp(*cl, *loop, input).run();
}

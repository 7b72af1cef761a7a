// Writes a large picture of every droppable ball, every cube and every snack, on a transparent
// ground, to exported_renders/<balls|cubes|passives>/<ID>.png in the user data folder (or
// under --out). Headless: it needs no display.
//
//   build/render_assets [--out DIR | --user-dir DIR] [--size WxH] [--no-balls] [--no-cubes]
//                       [--no-passives] [--content DIR]

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/app/main_loop.h"
#include "engine/io/content_folder.h"
#include "engine/io/user_folder.h"
#include "game/app/services.h"
#include "game/data/game_info.h"
#include "game/dev/asset_renderer.h"

namespace {

constexpr const char* OUT_FOLDER = "exported_renders";
constexpr int MAX_SIDE = 8192;

int usage(const std::string& problem) {
    std::fprintf(stderr,
                 "render_assets: %s\nusage: render_assets [--out DIR | --user-dir DIR] "
                 "[--size WxH] [--no-balls] [--no-cubes] [--no-passives] [--content DIR]\n",
                 problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    game::AssetRenderer::Settings settings;
    std::filesystem::path user_dir;
    std::string content;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--no-balls")
            settings.render_balls = false;
        else if (arg == "--no-cubes")
            settings.render_cubes = false;
        else if (arg == "--no-passives")
            settings.render_passives = false;
        else if (i + 1 >= argc)
            return usage("an option is missing its value");
        else if (arg == "--out")
            settings.out_dir = argv[++i];
        else if (arg == "--user-dir")
            user_dir = argv[++i];
        else if (arg == "--content")
            content = argv[++i];
        else if (arg == "--size") {
            char tail = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &settings.width, &settings.height, &tail) != 2 ||
                settings.width < 1 || settings.height < 1 || settings.width > MAX_SIDE ||
                settings.height > MAX_SIDE)
                return usage("a size is WxH, each side from 1 to 8192, not " +
                             std::string(argv[i]));
        } else {
            return usage("unknown option " + std::string(arg));
        }
    }
    if (!engine::ContentFolder::find(game::GAME_ID, content)) return 1;
    if (settings.out_dir.empty()) {
        engine::UserFolder::set_names(game::GAME_ID, game::GAME_ID);
        if (!user_dir.empty()) engine::UserFolder::set_override(user_dir);
        if (engine::UserFolder::path().empty()) {
            std::fprintf(stderr, "render_assets: no user data folder; give --out DIR\n");
            return 1;
        }
        settings.out_dir = engine::UserFolder::file(OUT_FOLDER);
    }

    // Made before the window, so that it outlives what the services put in the window's tree.
    game::Services services;
    // The pictures are drawn into targets of their own size; the window only holds the context.
    engine::MainLoop::Settings window;
    window.window = {"render_assets", 64, 64, /*headless=*/true};
    auto loop = engine::MainLoop::create(window);
    if (!loop) return 1;
    services.start();
    game::AssetRenderer renderer(settings, loop->canvas(), loop->renderer());
    renderer.render_all([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    std::printf("Done. Quitting.\n");
    return 0;
}

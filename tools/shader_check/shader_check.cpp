// Compiles every shader of the content (or of FOLDER) as the game would and names each file that
// does not compile, or that declares a parameter the compiled program dropped. Exit status 1 when
// it names any. Headless: it needs no display.
//
//   build/shader_check [FOLDER]

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/content_folder.h"
#include "engine/render/window.h"
#include "game/data/game_info.h"
#include "game/dev/shader_checker.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: shader_check [FOLDER]\n");
        return 2;
    }
    std::filesystem::path folder;
    if (argc == 2) {
        folder = argv[1];
    } else {
        if (!engine::ContentFolder::find(game::GAME_ID)) return 1;
        folder = engine::ContentFolder::file("shaders");
    }
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "shader_check: %s is not a folder\n", folder.string().c_str());
        return 2;
    }
    auto window = engine::Window::open({"shader_check", 16, 16, /*headless=*/true});
    if (!window) return 1;
    auto say = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);  // the compiler's lines go to stderr between these
    };
    say("==== Checking the shaders in " + folder.string() + " ====");
    game::ShaderChecker::Result result = game::ShaderChecker::check_folder(folder, say);
    std::printf("==== Done. Checked %d shader files, %zu culprits. ====\n", result.checked,
                result.culprits.size());
    if (!result.culprits.empty())
        std::printf("The compiler's lines about a culprit follow its '>>> LOADING <file>' line.\n");
    return result.culprits.empty() ? 0 : 1;
}

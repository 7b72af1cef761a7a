// Start-up: reads the command line, builds the tree and runs the main loop.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "game/command_line.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<game::CommandLine> cl = game::CommandLine::parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "cuebound: %s\n%s\n", error.c_str(), game::CommandLine::usage());
        return 2;
    }

    engine::SceneTree tree;
    if (cl->headless) {
        // Headless runs go as fast as they can on the virtual clock.
        long long frames = cl->frames.value_or(600);
        for (long long i = 0; i < frames; ++i) tree.step(1.0 / 60.0);
        return 0;
    }
    std::fprintf(stderr, "cuebound: the window is not available yet; use --headless\n");
    return 1;
}

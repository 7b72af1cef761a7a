/*
 * Waits frame by frame until the run is ready, passes the lines to the shared developer console in
 * order, and then retires so that they run only once.
 */
#include "game/app/exec_lines.h"

#include "game/dev/new_debug_commands.h"
#include "game/run/game_manager.h"

#include <cstdio>

namespace game {

ExecLines::ExecLines(GameManager& game, std::vector<std::string> lines)
    : engine::Node("ExecLines"), game_(game), lines_(std::move(lines)) {}

void ExecLines::process(double /*delta*/) {
    // A new run racks its first round; a continued one opens in the shop, where it was left.
    if (!game_.round.balls_spawned && !game_.round.in_shop) return;
    run_lines(lines_);
    queue_free();
    // Freeing is only queued, so processing is switched off at once to keep the lines from running
    // again in the meantime.
    set_process_mode(engine::ProcessMode::DISABLED);
}

int ExecLines::run_lines(const std::vector<std::string>& lines) {
    engine::DeveloperConsole& console = NewDebugCommands::get().console;
    int failed = 0;
    for (const std::string& line : lines) {
        bool error = false;
        // The listener refers to `error` and `line`, so it is tied to an object that lasts one
        // pass, as they do.
        engine::Object scope;
        console.line_added.connect(&scope, [&](const engine::ConsoleLine& written) {
            if (written.level != engine::ConsoleLevel::ERROR) return;
            error = true;
            std::fprintf(stderr, "cuebound: --exec \"%s\": %s\n", line.c_str(),
                         written.text.c_str());
        });
        console.execute(line);
        // A line counts once however many errors it writes.
        failed += error ? 1 : 0;
    }
    return failed;
}

}  // namespace game

#pragma once
// The game's entry point once the app has its window and loop: builds the services,
// sets up the run the command line asks for (deck, difficulty, cue, seed), starts the game
// scene, and, with `--autoplay`, lets the bot play it. `--rounds N` ends the run after N settled
// rounds; `--report` prints the run's summary as one JSON line when the loop ends.
//
// Headless autoplayed runs skip drawing every frame but the last (the screenshot's), so a run
// plays many times faster than real time.

#include <memory>
#include <string>

#include "game/app/command_line.h"

namespace engine {
class MainLoop;
}  // namespace engine

namespace game {

class Services;

class GameApp {
public:
    static constexpr const char* DEFAULT_DECK = "1_CLASSIC";
    static constexpr const char* DEFAULT_DIFFICULTY = "diff_1";
    static constexpr const char* DEFAULT_CUE = "basic_cue";
    /// How long a player sees a settled round before the run goes on.
    static constexpr double PLAYER_LOOK_TIME = 1.5;

    /// What the game settles before it opens a window: the build's log level, its user data
    /// folder and its content folder. False when no content is found.
    static bool start_up(const CommandLine& command_line);

    GameApp(const CommandLine& command_line, engine::MainLoop& loop);
    ~GameApp();

    /// Runs the game until it quits; the process exit code (2 for a bad run choice).
    int run();

    /// Puts the chosen deck, difficulty, cue and seed into Global; false with `error` set when
    /// an id names nothing or a record a player cannot choose.
    static bool choose_run(const CommandLine& command_line, std::string& error);

private:
    const CommandLine& _command_line;
    engine::MainLoop& _loop;
    std::unique_ptr<Services> _services;
};

}  // namespace game

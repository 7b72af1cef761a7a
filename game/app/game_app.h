#pragma once
// The game's entry point once the app has its window and loop: builds the services and the
// scenes, and opens the main menu; when the command line names a run (deck, difficulty, cue,
// seed, the saved run, the bot) it sets that run up and starts the game scene at once, and, with
// `--autoplay`, lets the bot play it. `--rounds N` ends the run after N settled
// rounds; `--report` prints the run's summary as one JSON line when the loop ends.
//
// Headless autoplayed runs skip drawing every frame but the last (the screenshot's), so a run
// plays many times faster than real time.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/app/command_line.h"

namespace engine {
class LogFile;
class MainLoop;
class Node;
}  // namespace engine

namespace game {

class GameManager;
class RunReport;
class Services;
class WindowScreenSurface;

class GameApp {
public:
    static constexpr const char* DEFAULT_DECK = "1_CLASSIC";
    static constexpr const char* DEFAULT_DIFFICULTY = "diff_1";
    static constexpr const char* DEFAULT_CUE = "basic_cue";
    /// How long a player sees a settled round before the run goes on.
    static constexpr double PLAYER_LOOK_TIME = 1.5;

    /// What the game settles before it opens a window: the build's log level, its user data
    /// folder (held for this process) and its content folder. False when another copy holds the
    /// folder or no content is found.
    static bool start_up(const CommandLine& command_line);

    GameApp(const CommandLine& command_line, engine::MainLoop& loop);
    ~GameApp();

    /// Runs the game until it quits; the process exit code (2 for a bad run choice).
    int run();

    /// Puts the chosen deck, difficulty, cue and seed into Global; false with `error` set when
    /// an id names nothing or a record a player cannot choose.
    static bool choose_run(const CommandLine& command_line, std::string& error);

    /// The round driver of the game scene while one plays; null otherwise.
    GameManager* game() const;

private:
    std::unique_ptr<engine::Node> make_menu();
    /// The game scene: the run's driver, and what watches, reports and plays it.
    std::unique_ptr<engine::Node> _make_game();

    const CommandLine& command_line_;
    engine::MainLoop& loop_;
    /// First made and last gone, so it takes every line the game logs.
    std::unique_ptr<engine::LogFile> log_file_;
    std::unique_ptr<Services> services_;
    /// What the store screenshots draw at their sizes; none without drawing.
    std::unique_ptr<WindowScreenSurface> screen_surface_;
    engine::Handle<RunReport> report_;
    engine::Handle<GameManager> game_;
    /// The last run's summary once its scene has gone.
    std::string left_report_;
    bool exec_done_ = false;
};

}  // namespace game

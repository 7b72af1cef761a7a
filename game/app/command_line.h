#pragma once
// The game's command line: how a developer, a test or CI starts it.

#include <optional>
#include <string>
#include <vector>

namespace game {

struct CommandLine {
    bool headless = false;
    int width = 1280;
    int height = 720;
    bool sized = false;               ///< --size was given: it wins over the stored window size
    std::optional<long long> frames;  ///< quit after this many frames
    std::string screenshot;           ///< write the last frame here on quit
    std::string user_dir;             ///< overrides the user data folder
    std::string content;              ///< the content folder, instead of looking for it
    // A run started straight away.
    std::optional<std::string> seed;
    std::string deck;
    std::string difficulty;
    std::string cue;
    bool autoplay = false;
    std::optional<int> rounds;
    bool report = false;
    /// Developer console lines run once the run has started, in order ("LINE; LINE").
    std::vector<std::string> exec;
    bool continue_run = false;  ///< take up the saved run
    bool daily = false;         ///< today's daily, as the title's daily door starts it

    /// A run option was given: the game starts that run at once instead of the main menu.
    bool starts_run() const;
    /// Some frame is drawn: not so for a headless bot run without a screenshot, which only
    /// simulates.
    bool draws() const { return !(headless && autoplay && screenshot.empty()); }

    /// Parses argv; on a bad argument returns nothing and sets `error` to a message for the user.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();
};

}  // namespace game

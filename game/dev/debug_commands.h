#pragma once
// The older console's commands: a line split at spaces, its first word the command, the rest its
// arguments; a reply for each line, the error template's when it failed. It acts on the game it
// was handed, and its run commands do nothing without one.

#include "engine/core/object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class GameManager;

class DebugCommands {
public:
    static constexpr const char* FORMAT_ERROR = "[color=red]Error: [/color]%s";

    struct Result {
        bool ok = false;
        std::string text;
    };

    void set_game(GameManager& game);
    /// The reply to one typed line.
    std::string execute(const std::string& line);
    static std::string error(const std::string& text);

private:
    using Args = std::vector<std::string>;
    Result run(const std::string& command, const Args& args);
    GameManager* _game() const;

    Result score(const Args& args);
    Result money(const Args& args);
    Result spawn(const Args& args, bool with_score);
    Result obtainball(const Args& args);
    Result mix(const Args& args);
    Result obtainmix(const Args& args);
    Result listachievements() const;
    Result unlockachievement(const Args& args);
    Result dumpballs() const;
    /// A run command that needs no argument and answers ":)".
    Result smile(const Args& args, const std::function<void(GameManager&)>& act);

    engine::Handle<GameManager> game_;
};

}  // namespace game

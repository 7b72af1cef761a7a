#pragma once
// The developer console's game commands: they drive the run (score, money, tickets, winning or
// losing), put any ball, mix, cube or snack on the table or into the build, and move the cue
// ball; every one of those acts on the game scene it was handed, and does nothing once that is
// gone. `unlock_sets` opens the locked decks and sets in the profile, in or out of a game.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/services/developer_console.h"
#include "game/services/service.h"

#include <string>

namespace game {

class GameManager;

class NewDebugCommands : public Service<NewDebugCommands> {
public:
    /// Registers the commands; the ball database gives the completions when they are asked for.
    NewDebugCommands();

    /// Whoever builds a game scene hands its game here: the commands act on it while it lasts.
    void set_game(GameManager& game);

    /// Unlocks every deck and ball set that waits for an achievement; how many it entered.
    int unlock_sets();

    engine::DeveloperConsole console;

private:
    void register_run_commands();
    void register_item_commands();
    void add_completions();
    /// The game scene handed last, or null once it is gone.
    GameManager* _game() const;
    /// Where a command puts what it makes: the pointer kept on the cloth, or a free spot when
    /// there is no pointer.
    static engine::Vec2 _place(GameManager& game);

    void _score(int64_t value);
    void _money(int64_t value);
    void _spawn(const std::string& id, int level);
    void _chaos();
    void _obtain(const std::string& id, int level);
    void _obtainmix(const std::string& id1, const std::string& id2, int level);
    void _obtainpassive(const std::string& id, int level);
    void _obtaincube(const std::string& id, int level);
    void _mix(const std::string& id1, const std::string& id2, int level);
    void _get_tickets();
    void _tpball();
    void _win(const std::string& what);
    void _lose(const std::string& what);
    void _add_shot();

    engine::Handle<GameManager> game_;
};

}  // namespace game

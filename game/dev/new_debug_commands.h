#pragma once
// The developer console's game commands: they drive the run (score, money, tickets, winning or
// losing), put any ball, mix, cube or snack on the table or into the build, and move the cue
// ball; every one of those acts on the game scene it was handed, and does nothing once that is
// gone. `unlock_sets` opens the locked decks and sets in the profile, in or out of a game.
// `sticker` drops a sticker on the table at the pointer; `savelayout` and `loadlayout` keep the
// equipped cosmetics and the placed stickers under a name in `debug_layouts/`.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/services/developer_console.h"
#include "game/services/service.h"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class GameManager;

class NewDebugCommands : public Service<NewDebugCommands> {
public:
    static constexpr const char* LAYOUTS_FOLDER = "debug_layouts";
    /// A layout file longer than this is no layout.
    static constexpr size_t MAX_LAYOUT_BYTES = 4 * 1024 * 1024;

    /// Registers the commands; the ball database gives the completions when they are asked for.
    NewDebugCommands();

    /// Whoever builds a game scene hands its game here: the commands act on it while it lasts.
    void set_game(GameManager& game);

    /// Unlocks every deck and ball set that waits for an achievement; how many it entered.
    int unlock_sets();

    /// The file a layout name stands for: the characters a file name may not hold become
    /// underscores, so every name stays inside `debug_layouts/` of the user folder; nothing for
    /// an empty name or without a user folder.
    static std::optional<std::filesystem::path> layout_path(const std::string& name);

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
    void _sticker(const std::string& id);
    void _savelayout(const std::string& name);
    void _loadlayout(const std::string& name);
    /// The stickers the layout commands rebuild: the game table's, else the customization
    /// screen's; false when neither is there.
    bool _respawn_stickers();

    engine::Handle<GameManager> game_;
};

}  // namespace game

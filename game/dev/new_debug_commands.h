#pragma once
// The developer console's game commands, registered in the order developers know them: they
// drive the run (score, money, tickets, winning or losing), put any ball, mix, cube or snack on
// the table or into the build, move the cue ball, hide the interface, report the input, keep and
// start debug runs, open the seasonal popups, exercise the cloud and store code, and take the
// store screenshots. Those on the run act on the game scene they were handed, and do nothing once
// it is gone. A refused command writes its error line and changes nothing.
//
// The console can be opened (its window, `start`) only in debug builds; `--exec` runs its lines
// in every build.
//
// `sticker` drops a sticker on the table at the pointer; `savelayout` and `loadlayout` keep the
// equipped cosmetics and the placed stickers under a name in `debug_layouts/`.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/services/developer_console.h"
#include "game/data/save_data.h"
#include "game/dev/store_screenshots.h"
#include "game/services/service.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game {

class ConsoleWindow;
class GameManager;
class LogTail;

class NewDebugCommands : public Service<NewDebugCommands>, public engine::Object {
public:
    static constexpr const char* LAYOUTS_FOLDER = "debug_layouts";
    /// A layout file longer than this is no layout.
    static constexpr size_t MAX_LAYOUT_BYTES = 4 * 1024 * 1024;

    /// Registers the commands; the ball database gives the completions when they are asked for.
    NewDebugCommands();
    ~NewDebugCommands() override;

    /// Enables the console in debug builds and puts its window and the screenshot key in the
    /// current tree; on an internal build for phones it starts copying the platform's log.
    void start();

    /// Whoever builds a game scene hands its game here: the commands act on it while it lasts.
    void set_game(GameManager& game);

    /// Unlocks every deck and ball set that waits for an achievement; how many it entered.
    int unlock_sets();

    /// The two made-up profiles `cloud_popup` shows (cloud first) for a case 0 to 3, at `now`
    /// in Unix seconds.
    static std::pair<SaveData, SaveData> made_up_cloud_profiles(int64_t now, int which);

    /// The console's window once started in a tree; null before.
    ConsoleWindow* window() const;

    /// The in-game interface shows (`toggle_ui`); Global tells who follows it.
    bool ui_visible() const;
    bool capturing_screenshots() const { return screenshots.capturing(); }
    /// The file a layout name stands for: the characters a file name may not hold become
    /// underscores, so every name stays inside `debug_layouts/` of the user folder; nothing for
    /// an empty name or without a user folder.
    static std::optional<std::filesystem::path> layout_path(const std::string& name);

    engine::DeveloperConsole console;
    StoreScreenshots screenshots{console};

private:
    void register_run_commands();
    void register_item_commands();
    void register_tool_commands();
    void register_steam_commands();
    void register_cloud_commands();
    void register_screen_commands();
    void add_completions();
    /// The game scene handed last, or null once it is gone.
    GameManager* _game() const;
    /// Where a command puts what it makes: the pointer kept on the cloth, or a free spot when
    /// there is no pointer.
    static engine::Vec2 _place(GameManager& game);

    void _score(int64_t value);
    void _money(int64_t value);
    void _cocktail_charges_spent(int64_t value);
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
    void _reset_rotation(double amount);
    void _add_shot();
    void _preview_mode();
    void _toggle_ui();
    void _input_status();
    void _saverun(const std::string& name);
    void _loadrun(const std::string& name);

    void _cloud_fetch();
    /// The cloud backend's name for the cloud lines, "none" without one; the developer store's
    /// simulated delay, 0 with any other store.
    static const char* backend_name();
    static double mock_delay();
    void _cloud_status();
    void _cloud_clear();
    void _cloud_popup();
    void _sticker(const std::string& id);
    void _savelayout(const std::string& name);
    void _loadlayout(const std::string& name);
    /// The stickers the layout commands rebuild: the game table's, else the customization
    /// screen's; false when neither is there.
    bool _respawn_stickers();

    engine::Handle<GameManager> game_;
    engine::Handle<ConsoleWindow> window_;
    std::unique_ptr<LogTail> log_tail_;
    /// A `cloud_fetch` waits for the cloud's answer to report it; another one adds no report.
    bool fetch_report_waiting_ = false;
};

}  // namespace game

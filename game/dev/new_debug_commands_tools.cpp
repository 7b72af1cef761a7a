// The console's commands beyond the run and its items: the interface, the input's state, the
// debug runs, the unlocks, the desktop store's and the cloud's test commands, the seasonal
// popups and the store screenshots.

#include "game/dev/new_debug_commands.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/controllers.h"
#include "engine/io/os.h"
#include "game/progression/cloud_save_popup.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/cloud_save_manager.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/mock_cloud_backend.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/floating_ui.h"
#include "game/ui/ui_manager.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace game {

using engine::ConsoleArg;
using engine::ConsoleArgs;

namespace {

// Gives the report lines of the input and cloud commands one spelling for a flag.
const char* yes_no(bool value) {
    return value ? "true" : "false";
}

}  // namespace

bool NewDebugCommands::ui_visible() const {
    return Global::get().ui_visible();
}

// The handlers capture `this` because they answer through the object's own console or screenshots.
// Each reads its argument by position, so `get_string(0)` has to match the order of the declared
// list.
void NewDebugCommands::register_tool_commands() {
    console.register_command("preview_mode", {}, [this](const ConsoleArgs&) { _preview_mode(); });
    console.register_command("toggle_ui", {}, [this](const ConsoleArgs&) { _toggle_ui(); });
    console.register_command("input_status", {}, [this](const ConsoleArgs&) { _input_status(); });
    console.register_command("saverun", {ConsoleArg::text("name")},
                             [this](const ConsoleArgs& a) { _saverun(a.get_string(0)); });
    console.register_command("loadrun", {ConsoleArg::text("name")},
                             [this](const ConsoleArgs& a) { _loadrun(a.get_string(0)); });
    console.register_command("sticker", {ConsoleArg::text("id")},
                             [this](const ConsoleArgs& a) { _sticker(a.get_string(0)); });
    // `unlock_sets` returns how many it entered; the handler drops that count.
    console.register_command("unlock_sets", {}, [this](const ConsoleArgs&) { unlock_sets(); });
    console.register_command("savelayout", {ConsoleArg::text("name")},
                             [this](const ConsoleArgs& a) { _savelayout(a.get_string(0)); });
    console.register_command("loadlayout", {ConsoleArg::text("name")},
                             [this](const ConsoleArgs& a) { _loadlayout(a.get_string(0)); });
}

// These handlers capture nothing: they pass the typed name straight to a service and write no line
// to `console` themselves.
void NewDebugCommands::register_steam_commands() {
    // The console opens only in builds that leave the desktop store uninitialised: the platform
    // answers these with the lines for a missing store.
    console.register_command("steam_ach", {ConsoleArg::text("name")}, [](const ConsoleArgs& a) {
        PlatformManager::get().unlock_steam_achievement(a.get_string(0));
    });
    console.register_command("steam_check", {ConsoleArg::text("name")}, [](const ConsoleArgs& a) {
        PlatformManager::get().debug_log_steam_achievement(a.get_string(0));
    });
    console.register_command("steam_reset", {}, [](const ConsoleArgs&) {
        PlatformManager::get().debug_reset_steam_achievements();
    });
    // Goes through the achievement manager, unlike its neighbours, which call the platform
    // directly.
    console.register_command("steam_sync", {}, [](const ConsoleArgs&) {
        AchievementManager::get().sync_steam_achievements();
    });
    console.register_command("steam_list", {}, [](const ConsoleArgs&) {
        PlatformManager::get().debug_list_steam_achievements();
    });
}

void NewDebugCommands::register_cloud_commands() {
    console.register_command("cloud_push", {}, [this](const ConsoleArgs&) {
        // The push runs before the line is built, so the `saved_at` shown is the one in the
        // profile after the attempt, whether it succeeded or not.
        const bool pushed = CloudSaveManager::get().push_save();
        console.info(fmt::format("cloud_push: {} (local saved_at={})", yes_no(pushed),
                                 SaveManager::get().save.saved_at));
    });
    // Reports the request and not an outcome. The delay printed is the mock's, so any other
    // backend shows 0.0.
    console.register_command("cloud_sync", {}, [this](const ConsoleArgs&) {
        CloudSaveManager::get().sync();
        console.info(fmt::format("cloud_sync: requested (delay={:.1f})", mock_delay()));
    });
    console.register_command("cloud_fetch", {}, [this](const ConsoleArgs&) { _cloud_fetch(); });
    console.register_command("cloud_status", {}, [this](const ConsoleArgs&) { _cloud_status(); });
    console.register_command(
        "cloud_delay", {ConsoleArg::real("seconds")}, [this](const ConsoleArgs& a) {
            // A simulated delay exists only on the mock backend. With any other, or none, the
            // pointer is null and the command is refused before it is used.
            MockCloudBackend* mock = CloudSaveManager::get().mock_backend();
            if (!mock) {
                console.error("Backend is not the mock");
                return;
            }
            mock->simulated_delay = a.get_float(0);
            console.info(fmt::format("cloud_delay set to {}", mock->simulated_delay));
        });
    // Alters the profile in memory and writes no save itself. A stamp of 1 is one second into
    // 1970, so practically any cloud save carries a later one.
    console.register_command("cloud_makeold", {}, [this](const ConsoleArgs&) {
        SaveManager::get().save.cloud_synced_at = 1;
        console.info("Local cloud_synced_at forced to 1 (cloud will look newer on next sync)");
    });
    console.register_command("cloud_accept", {}, [this](const ConsoleArgs&) {
        CloudSaveManager& cloud = CloudSaveManager::get();
        // Checked first so that an accept with nothing waiting ends in an error line instead of a
        // false "Accepted".
        if (!cloud.has_pending_cloud_save()) {
            console.error("No pending cloud save");
            return;
        }
        cloud.accept_pending_cloud_save();
        console.info("Accepted pending cloud save");
    });
    console.register_command("cloud_reject", {}, [this](const ConsoleArgs&) {
        CloudSaveManager& cloud = CloudSaveManager::get();
        if (!cloud.has_pending_cloud_save()) {
            console.error("No pending cloud save");
            return;
        }
        cloud.reject_pending_cloud_save();
        console.info("Rejected pending cloud save (local pushed)");
    });
    // The longer cloud commands live in methods of their own; the short ones above are written in
    // place.
    console.register_command("cloud_clear", {}, [this](const ConsoleArgs&) { _cloud_clear(); });
    console.register_command("cloud_popup", {}, [this](const ConsoleArgs&) { _cloud_popup(); });
}

// Static, like `backend_name`, since it reads only the cloud service; `cloud_sync` and
// `cloud_status` print its result.
double NewDebugCommands::mock_delay() {
    const MockCloudBackend* mock = CloudSaveManager::get().mock_backend();
    return mock ? mock->simulated_delay : 0.0;
}

void NewDebugCommands::register_screen_commands() {
    console.register_command("halloween", {},
                             [](const ConsoleArgs&) { UIManager::get().open_halloween(); });
    console.register_command("christmas", {},
                             [](const ConsoleArgs&) { UIManager::get().open_christmas(); });
    // The second argument gives the category a default, so the command can be typed without one;
    // `screenshotname` declares no default for its name.
    console.register_command(
        "screenshots", {ConsoleArg::text("category", "")},
        [this](const ConsoleArgs& a) { screenshots.capture(a.get_string(0)); });
    console.register_command(
        "screenshotname", {ConsoleArg::text("name")},
        [this](const ConsoleArgs& a) { screenshots.set_next_name(a.get_string(0)); });
    console.register_command("screenshotstagger", {},
                             [this](const ConsoleArgs&) { screenshots.toggle_stagger(); });
}

// --- the interface and the input ---------------------------------------------------------------

void NewDebugCommands::_preview_mode() {
    GameManager* game = _game();
    // Without a running game the command ends silently, and the ambient sound stays as it was.
    if (!game) return;
    // Hides the floating interface of this game scene alone. `toggle_ui` instead flips the flag
    // kept in Global.
    game->floating_ui.set_ui_visible(false);
    AudioManager& audio = AudioManager::get();
    // Stopping ends the ambient sound that plays now, and the flag is left set afterwards. Nothing
    // in this command sets it back, so typing it again does not undo it.
    audio.stop_ambient();
    audio.ambient_disabled = true;
    console.info("Go film your tiktoks...");
}

void NewDebugCommands::_toggle_ui() {
    Global& global = Global::get();
    global.set_ui_visible(!global.ui_visible());
    // Reads the flag again after the change, so the line reports the state Global holds now.
    console.info(fmt::format("UI {}", global.ui_visible() ? "shown" : "hidden"));
}

void NewDebugCommands::_input_status() {
    console.info(fmt::format("mode = {}", InputManager::mode_name(InputManager::get().mode)));
    // The list is taken once, so the summary and the line for each pad describe the same set even
    // if a pad is plugged in meanwhile.
    const std::vector<engine::Controllers::Connected> pads = engine::Controllers::connected();
    std::string numbers;
    // Puts the separator before every number but the first: pads 0 and 2 give "0, 2", and no pad
    // leaves the brackets empty.
    for (const auto& pad : pads)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(pad.number);
    console.info(fmt::format("connected joypads = [{}]", numbers));
    for (const auto& pad : pads)
        console.info(fmt::format("  [{}] {} (known={})", pad.number, pad.name, yes_no(pad.known)));
    // `getenv` returns null for an unset variable, and fmt refuses a null string, hence the
    // fallback below. The raw value stands beside the input manager's verdict so the two can be
    // compared.
    const char* deck = std::getenv("SteamDeck");
    console.info(fmt::format("steam_deck = {} (env SteamDeck='{}')",
                             yes_no(InputManager::is_steam_deck()), deck ? deck : ""));
    console.info(fmt::format("touchscreen = {}", yes_no(engine::Os::has_touch_screen())));
}

// --- debug runs ----------------------------------------------------------------------------------

void NewDebugCommands::_saverun(const std::string& name) {
    // The run must exist before its state can be asked for. The checks go from game to name to
    // writing, so a refused name never reaches the disk.
    GameManager* game = _game();
    if (!game) return console.error("No active run to save.");
    if (!SaveManager::is_valid_debug_run_name(name))
        return console.error(
            fmt::format("A debug run's name is a plain file name, not '{}'", name));
    // The state to keep comes from the shop manager of this very game, not from the save on disk.
    if (!SaveManager::get().save_debug_run(name, ShopManager::of(*game).get_run_state()))
        return console.error(fmt::format("Run '{}' could not be saved", name));
    console.info(fmt::format("Run saved as '{}'", name));
}

void NewDebugCommands::_loadrun(const std::string& name) {
    // The same name rule as in `_saverun`, applied before the name is used to look for a file. No
    // running game is needed here, so a run can also be loaded from outside one.
    if (!SaveManager::is_valid_debug_run_name(name))
        return console.error(
            fmt::format("A debug run's name is a plain file name, not '{}'", name));
    RunStatePtr run = SaveManager::get().load_debug_run(name);
    if (!run) return console.error(fmt::format("No debug run found with name '{}'", name));
    const BallDatabase& database = BallDatabase::get();
    // Both lookups come before Global is touched: a run that is refused leaves the current choices
    // and the current scene as they were.
    DeckResourcePtr deck = database.get_deck_by_id(run->chosen_deck_id);
    DifficultyResourcePtr difficulty = database.get_difficulty_by_id(run->chosen_difficulty_id);
    // A run of content this build lacks would start on nothing.
    if (!deck || !difficulty)
        return console.error(
            fmt::format("Debug run '{}' names deck [{}] and difficulty [{}]; "
                        "the content lacks one",
                        name, run->chosen_deck_id, run->chosen_difficulty_id));
    // The three choices are put in place before the scene change, so that the game scene finds
    // them when it is built. The moves empty `run`, `deck` and `difficulty`, so any use of them,
    // such as the error line above, has to come earlier.
    Global& global = Global::get();
    global.chosen_run_state = std::move(run);
    global.chosen_deck = std::move(deck);
    global.chosen_difficulty = std::move(difficulty);
    global.scenes.go_to_game();
}

// --- the cloud -----------------------------------------------------------------------------------

const char* NewDebugCommands::backend_name() {
    const CloudBackend* backend = CloudSaveManager::get().backend();
    return backend ? backend->backend_name() : "none";
}

// Asks for a sync and reports the save when one arrives. Typing it twice before an answer makes
// two requests but one report. Until a save arrives the flag and the connection both stay, so the
// report may come from a later sync.
void NewDebugCommands::_cloud_fetch() {
    CloudSaveManager& cloud = CloudSaveManager::get();
    console.info(fmt::format("cloud_fetch: requesting 'save' (backend={} available={})",
                             backend_name(), yes_no(cloud.is_available())));
    if (!fetch_report_waiting_) {
        fetch_report_waiting_ = true;
        // Connected before `sync` is called, so an answer given during that call is still
        // reported. The connection serves one arrival.
        cloud.cloud_save_available.connect_once(this, [this](const SaveData& arrived) {
            // Cleared on arrival, because the connection is now spent and the next `cloud_fetch`
            // has to make a new one.
            fetch_report_waiting_ = false;
            const CloudSaveManager& cloud = CloudSaveManager::get();
            console.info(fmt::format(
                "cloud_fetch: received cloud save (cloud_synced_at={} local={} cloud_newer={})",
                arrived.cloud_synced_at, SaveManager::get().save.cloud_synced_at,
                yes_no(cloud.is_cloud_newer(&arrived))));
        });
    }
    cloud.sync();
}

void NewDebugCommands::_cloud_status() {
    const CloudSaveManager& cloud = CloudSaveManager::get();
    // "save" is the key `cloud_fetch` names in its request line. The entry is missing when no
    // bytes were seen under it, and the line then shows 0 bytes. A pending stamp of -1 means no
    // save is waiting, which keeps it apart from a stamp of 0.
    const auto cached = cloud.bytes_seen().find("save");
    console.info(fmt::format(
        "cloud_status: backend={} available={} local_synced={} pending_synced={} "
        "cloud_cached={} bytes delay={:.1f}",
        backend_name(), yes_no(cloud.is_available()), SaveManager::get().save.cloud_synced_at,
        cloud.pending_cloud_save ? cloud.pending_cloud_save->cloud_synced_at : -1.0,
        cached == cloud.bytes_seen().end() ? size_t{0} : cached->second.size(), mock_delay()));
}

// Empties the mock's folder on disk first, then the manager's memory of it; clearing the files
// alone would leave a pending save and cached bytes behind.
void NewDebugCommands::_cloud_clear() {
    std::error_code error;
    const std::filesystem::path user = SaveManager::get().folder();
    const std::filesystem::path folder = user / "cloud_mock";
    // Without a user folder, `folder` would be a relative "cloud_mock" in the working directory,
    // so an empty path is opened instead, which fails and gives no entries. A missing folder
    // likewise ends the loop through `error` instead of throwing. Only files directly inside are
    // removed; subfolders stay.
    for (const auto& entry : std::filesystem::directory_iterator(
             user.empty() ? std::filesystem::path() : folder, error))
        if (entry.is_regular_file(error)) std::filesystem::remove(entry.path(), error);
    CloudSaveManager& cloud = CloudSaveManager::get();
    // Dismissed, not rejected: by its own message a rejection pushes the local save, which would
    // put a save back into the store just emptied.
    cloud.dismiss_pending_cloud_save();
    cloud.clear_cache();
    console.info("Cleared mock cloud + pending state");
}

std::pair<SaveData, SaveData> NewDebugCommands::made_up_cloud_profiles(int64_t now, int which) {
    auto made_up = [](int64_t synced_at, int64_t wins) {
        SaveData profile;
        profile.cloud_synced_at = static_cast<double>(synced_at);
        profile.achievement_progress = {{"WIN-GAME", wins}};
        return profile;
    };
    constexpr int64_t DAY = 86400;
    // Case 0 has a newer cloud with fewer wins (3 against 25), case 1 an older cloud with more,
    // case 2 equal wins and a newer cloud. Any other number takes the default, where the local
    // profile has 25 wins and a sync stamp of 0.
    switch (which) {
        case 0:
            return {made_up(now, 3), made_up(now - DAY, 25)};
        case 1:
            return {made_up(now - DAY, 25), made_up(now, 3)};
        case 2:
            return {made_up(now, 3), made_up(now - DAY, 3)};
        default:
            return {made_up(now, 3), made_up(0, 25)};
    }
}

void NewDebugCommands::_cloud_popup() {
    // Picks one of the four cases at random, so the command may need repeating until the wanted
    // one shows.
    const int which = static_cast<int>(engine::Random::shared().randi() % 4);
    const auto [cloud, local] =
        made_up_cloud_profiles(static_cast<int64_t>(std::time(nullptr)), which);
    // The cast is not checked at run time: the popup kept under `CLOUD_SAVE` has to be a
    // `CloudSavePopup`. It is handed made-up profiles, and the player's save is not read here.
    static_cast<CloudSavePopup&>(UIManager::get().popup(PopupKind::CLOUD_SAVE))
        .open_preview(cloud, local);
}

}  // namespace game

/*
 * Registers the developer console's commands and carries them out on the running game, the profile
 * and the layout files. The constructor registers commands and completions, start switches the
 * console on for debug builds and adds its window, and set_game supplies the run. Handlers that
 * act on a run fetch it through _game at each call and return quietly when there is none. Levels
 * pass level_of before a handler gets them, and ball and passive ids are put in upper case before
 * the database is asked.
 */
#include "game/dev/new_debug_commands.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/files.h"
#include "game/data/run_state.h"
#include "game/data/save_reader.h"
#include "game/dev/console_window.h"
#include "game/dev/log_tail.h"
#include "game/dev/screenshot_key.h"
#include "game/progression/sticker_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/customization_manager.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/save_manager.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/shop_manager.h"
#include "game/table/player_ball.h"
#include "game/table/shots_info.h"
#include "game/table/sticker_layer.h"
#include "game/table/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <system_error>

namespace game {

using engine::ConsoleArg;
using engine::ConsoleArgs;

namespace {

// Changes only the letters a to z, whatever the locale, so the bytes of other UTF-8 characters
// pass through untouched.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::vector<std::string> lower_all(const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    out.reserve(ids.size());
    // Each id is taken by value, as it is changed in place and the database's own list must stay
    // as it is. Picking one of these lower-case ids still works, since the handlers turn it back
    // with upper.
    for (std::string id : ids) {
        for (char& c : id)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        out.push_back(std::move(id));
    }
    return out;
}

/// The level at argument `i` when a run file can keep it; else an error line and nothing, as a
/// level past an int would wrap and one past the run file's range would not survive a save.
std::optional<int> level_of(engine::DeveloperConsole& console, const ConsoleArgs& args, size_t i) {
    // Kept in 64 bits until the range is checked: 4294967297 cut down to a 32-bit int would pass
    // as level 1.
    const int64_t level = args.get_int(i);
    if (level >= 1 && level <= RunState::MAX_LEVEL) return static_cast<int>(level);
    console.error(fmt::format("A level is from 1 to {}, not {}", RunState::MAX_LEVEL, level));
    return std::nullopt;
}

}  // namespace

// The handlers registered from here capture this, so the object has to stay at the same address
// for as long as the console can call them.
NewDebugCommands::NewDebugCommands() {
    register_run_commands();
    register_item_commands();
    register_tool_commands();
    register_steam_commands();
    register_cloud_commands();
    register_screen_commands();
    add_completions();
}

NewDebugCommands::~NewDebugCommands() {
    // The sink set in start captures this, and a log line written after the destructor would call
    // into a dead object. The condition matches the one under which start sets it.
    if (console.is_enabled()) engine::Log::set_console_sink(nullptr);
    // The window belongs to the scene tree and may already be gone, so it is reached through its
    // handle and freed only if it is still there.
    if (ConsoleWindow* window = window_.get()) window->queue_free();
}

void NewDebugCommands::start() {
    Global& global = Global::get();
    console.set_enabled(global.IS_DEBUG_BUILD);
    // The log's lines show in the console too (the store commands answer only there), only
    // where it can open: the mirror formats every level.
    if (console.is_enabled())
        engine::Log::set_console_sink([this](std::string_view line) {
            // The line goes in through print_plain, which shows it in the console without echoing
            // it to the standard output, where the log writes it already.
            console.print_plain(engine::Log::render_for_terminal(line, /*ansi=*/false));
        });
    engine::SceneTree* tree = engine::SceneTree::current();
    // The check on window_ keeps a second call of start from adding a second window.
    if (tree && !window_) {
        window_ = &tree->root().add_child<ConsoleWindow>(console);
        window_->add_child<ScreenshotKey>(screenshots);
    }
    // This platform writes its log to the standard streams and keeps no log file, so the tail
    // has nothing to follow until one is named.
    if (global.IS_INTERNAL_BUILD && Global::is_mobile())
        log_tail_ = std::make_unique<LogTail>(console, std::filesystem::path());
}

ConsoleWindow* NewDebugCommands::window() const {
    return window_.get();
}

void NewDebugCommands::set_game(GameManager& game) {
    game_ = &game;
}

GameManager* NewDebugCommands::_game() const {
    // Null until set_game has been called, so each command asks again and checks the result
    // instead of keeping the pointer.
    return game_.get();
}

engine::Vec2 NewDebugCommands::_place(GameManager& game) {
    std::optional<engine::Vec2> pointer = game.get_pointer_world_position();
    if (!pointer) return game.spawner.get_random_free_position();
    // A pointer off the cloth (or no window's) would drop the ball off the table, and one
    // left where an earlier spawn went would stack the balls inside each other.
    engine::Vec2 at = game.clamp_to_table(*pointer);
    return game.spawner.is_free_position(at) ? at : game.spawner.get_random_free_position();
}

// Registered in the order the commands are known by; the sticker and layout commands stand
// with the stickers.
void NewDebugCommands::register_run_commands() {
    console.register_command("score", {ConsoleArg::integer("value")},
                             [this](const ConsoleArgs& a) { _score(a.get_int(0)); });
    console.register_command("money", {ConsoleArg::integer("value")},
                             [this](const ConsoleArgs& a) { _money(a.get_int(0)); });
    console.register_command(
        "cocktail_charges_spent", {ConsoleArg::integer("value")},
        [this](const ConsoleArgs& a) { _cocktail_charges_spent(a.get_int(0)); });
}

void NewDebugCommands::register_item_commands() {
    // Shared by the item commands. Left out, it is 1, so "spawn" with just an id makes a level 1
    // ball. The index given to level_of is the place of this argument: 1 after one id, 2 after
    // two.
    const ConsoleArg level = ConsoleArg::integer("level", 1);
    console.register_command("spawn", {ConsoleArg::text("id"), level},
                             [this](const ConsoleArgs& a) {
                                 if (auto n = level_of(console, a, 1)) _spawn(a.get_string(0), *n);
                             });
    console.register_command("chaos", {}, [this](const ConsoleArgs&) { _chaos(); });
    console.register_command("obtain", {ConsoleArg::text("id"), level},
                             [this](const ConsoleArgs& a) {
                                 if (auto n = level_of(console, a, 1)) _obtain(a.get_string(0), *n);
                             });
    console.register_command("obtainmix", {ConsoleArg::text("id1"), ConsoleArg::text("id2"), level},
                             [this](const ConsoleArgs& a) {
                                 if (auto n = level_of(console, a, 2))
                                     _obtainmix(a.get_string(0), a.get_string(1), *n);
                             });
    console.register_command("obtainpassive", {ConsoleArg::text("id"), level},
                             [this](const ConsoleArgs& a) {
                                 if (auto n = level_of(console, a, 1))
                                     _obtainpassive(a.get_string(0), *n);
                             });
    console.register_command("obtaincube", {ConsoleArg::text("id"), level},
                             [this](const ConsoleArgs& a) {
                                 if (auto n = level_of(console, a, 1))
                                     _obtaincube(a.get_string(0), *n);
                             });
    console.register_command("mix", {ConsoleArg::text("id1"), ConsoleArg::text("id2"), level},
                             [this](const ConsoleArgs& a) {
                                 if (auto n = level_of(console, a, 2))
                                     _mix(a.get_string(0), a.get_string(1), *n);
                             });
    console.register_command("get_tickets", {}, [this](const ConsoleArgs&) { _get_tickets(); });
    console.register_command("tpball", {}, [this](const ConsoleArgs&) { _tpball(); });
    console.register_command("win", {ConsoleArg::text("what")},
                             [this](const ConsoleArgs& a) { _win(a.get_string(0)); });
    console.register_command("lose", {ConsoleArg::text("what")},
                             [this](const ConsoleArgs& a) { _lose(a.get_string(0)); });
    console.register_command("reset_rotation", {ConsoleArg::real("amount", 0.0)},
                             [this](const ConsoleArgs& a) { _reset_rotation(a.get_float(0)); });
    console.register_command("add_shot", {}, [this](const ConsoleArgs&) { _add_shot(); });
}

void NewDebugCommands::add_completions() {
    // The choices are given as functions, so setting them up here reads nothing from the database.
    auto balls = [] { return lower_all(BallDatabase::get().plain_ball_ids); };
    auto passives = [] { return lower_all(BallDatabase::get().plain_passive_ids); };
    auto what = [] { return std::vector<std::string>{"game", "round"}; };
    for (const char* command : {"spawn", "obtain", "obtaincube", "obtainmix"})
        console.add_completion(command, 0, balls);
    console.add_completion("mix", 0, balls);
    console.add_completion("mix", 1, balls);
    console.add_completion("obtainpassive", 0, passives);
    console.add_completion("win", 0, what);
    console.add_completion("lose", 0, what);
    console.add_completion("loadrun", 0, [] { return SaveManager::get().get_debug_run_names(); });
    console.add_completion("screenshots", 0, [] { return StoreScreenshots::categories(); });
    console.add_completion("sticker", 0, [] { return BallDatabase::get().plain_sticker_ids; });
    console.add_completion("loadlayout", 0, [] {
        std::vector<std::string> names;
        std::error_code error;
        const std::filesystem::path folder = SaveManager::get().folder() / LAYOUTS_FOLDER;
        // With the error code passed in, a folder that does not exist yet gives an empty range
        // instead of an exception, and so an empty list of names. The extension is cut off because
        // layout_path adds it again.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
        // A directory is listed in no particular order.
        std::sort(names.begin(), names.end());
        return names;
    });
}

// --- layouts -------------------------------------------------------------------------------------

std::optional<std::filesystem::path> NewDebugCommands::layout_path(const std::string& name) {
    const std::filesystem::path& folder = SaveManager::get().folder();
    // Without a save folder the path built below would be relative to the working directory, so no
    // path is returned at all.
    if (name.empty() || folder.empty()) return std::nullopt;
    // Separators and other characters that file systems reserve become underscores, so the name
    // stays a single file name: "a/b:c" gives a_b_c.txt. Two names can meet in one file this way,
    // as "a/b" and "a_b" do.
    std::string safe = name;
    for (char& c : safe) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would count as below
        // 0x20, so the comparison is made unsigned.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    }
    return folder / LAYOUTS_FOLDER / (safe + ".txt");
}

bool NewDebugCommands::_respawn_stickers() {
    // A running game comes before the sticker editor. It counts as handled even when its table has
    // no sticker layer, and the editor is then not asked.
    if (GameManager* game = _game()) {
        if (game->table.stickers) game->table.stickers->spawn_saved();
        return true;
    }
    if (StickerManager* editor = Global::get().sticker_manager().get()) {
        editor->spawn_saved();
        return true;
    }
    return false;
}

void NewDebugCommands::_sticker(const std::string& id) {
    // With neither a game nor an editor to show the sticker, the profile is left unchanged.
    const bool holder = _game() || Global::get().sticker_manager();
    if (!holder) return;
    // The completion offers the ids in lower case: a typed id that matches none exactly is
    // taken in any case.
    const auto& stickers = BallDatabase::get().id_to_sticker;
    // The exact id wins. Otherwise the loop takes the first id that matches in upper case, and the
    // test for an empty found keeps later matches from replacing it.
    std::string found = stickers.contains(id) ? id : std::string();
    for (const auto& [known, data] : stickers)
        if (found.empty() && upper(known) == upper(id)) found = known;
    if (found.empty()) return;
    const engine::Vec2 at = InputManager::get().pointer_world_position();
    // Added to the profile in memory first, because the respawn that follows builds the stickers
    // from the saved list. No write to disk is asked for here.
    SaveManager::get().save.placed_stickers.push_back({found, at.x, at.y, 0.0});
    _respawn_stickers();
}

void NewDebugCommands::_savelayout(const std::string& name) {
    if (name.empty()) {
        console.error("A layout needs a name");
        return;
    }
    std::optional<std::filesystem::path> path = layout_path(name);
    if (!path) {
        console.error(fmt::format("Failed to save layout to {}", name));
        return;
    }
    // Has to come before the profile is turned into JSON, so that what the editor stores there is
    // part of the layout.
    if (StickerManager* editor = Global::get().sticker_manager().get()) editor->save_stickers();
    const nlohmann::json profile = SaveManager::get().save.to_json();
    // Only these two parts of the profile are written, so a layout carries no progress with it.
    const nlohmann::json layout = {{"customization", profile["customization"]},
                                   {"placed_stickers", profile["placed_stickers"]}};
    std::error_code error;
    // The error is not looked at: if the folder could not be made, the write below fails and
    // reports it.
    std::filesystem::create_directories(path->parent_path(), error);
    if (!engine::Files::write_atomic(*path, layout.dump(2))) {
        console.error(fmt::format("Failed to save layout to {}", path->string()));
        return;
    }
    console.info(fmt::format("Layout saved as '{}'", name));
}

void NewDebugCommands::_loadlayout(const std::string& name) {
    std::optional<std::filesystem::path> path = layout_path(name);
    std::string problem;
    // A name that gives no path and a file that cannot be read both end in the same message below.
    std::optional<std::string> text =
        path ? engine::Files::read_text(*path, MAX_LAYOUT_BYTES, problem) : std::nullopt;
    if (!text) {
        console.error(fmt::format("No layout found with name '{}'", name));
        return;
    }
    // With exceptions off, broken text gives a discarded value, which is not an object either. The
    // one check below thus refuses both bad JSON and valid JSON of another kind, such as a list.
    const nlohmann::json layout = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!layout.is_object()) {
        console.error(fmt::format("Layout '{}' is invalid", name));
        return;
    }
    // Read as the profile reads its own two fields: a broken entry is logged and left out.
    SaveReader reader(layout, "layout " + name, SaveReader::Mode::CLAMP);
    // A whole profile is read from the layout, but just the two fields moved out below are used.
    // Progress and everything else in the current profile stay as they are.
    SaveData read = SaveData::from_json(reader);
    SaveManager& saves = SaveManager::get();
    saves.save.customization = std::move(read.customization);
    saves.save.placed_stickers = std::move(read.placed_stickers);
    saves.save_data();
    CustomizationManager& looks = CustomizationManager::get();
    // Cleared before the signal goes out, so that whoever answers it finds the override gone and
    // the loaded customization in place.
    looks.overwrite_cosmetic.reset();
    looks.cosmetics_changed.emit();
    _respawn_stickers();
    console.info(fmt::format("Layout '{}' loaded", name));
}

// --- progress ------------------------------------------------------------------------------------

int NewDebugCommands::unlock_sets() {
    AchievementManager& achievements = AchievementManager::get();
    const BallDatabase& db = BallDatabase::get();
    int entered = 0;
    // Entered straight into the profile: no toast, no unlock card, no statistic.
    auto enter = [&](const std::string& id) {
        // An empty id is a deck or set that asks for no achievement. Ids already unlocked are
        // passed over too, so the result counts new entries, not decks and sets, and a second run
        // should add none.
        if (id.empty() || achievements.is_achievement_unlocked(id)) return;
        achievements.unlocked_achievements()[id] = true;
        ++entered;
    };
    for (const DeckResourcePtr& deck : db.decks) enter(deck->requires_achievement);
    for (const auto& [id, set] : db.id_to_set) enter(set->requires_achievement);
    // Saved once after both loops, not at each entry.
    SaveManager::get().save_data();
    console.info(fmt::format("Unlocked {} sets/decks", entered));
    return entered;
}

// --- the run -------------------------------------------------------------------------------------

void NewDebugCommands::_score(int64_t value) {
    GameManager* game = _game();
    if (!game) return;
    // Stored as typed, with no range check, so a negative score is accepted.
    game->round.score_this_round = value;
    console.info(fmt::format("Score set to {}", value));
}

void NewDebugCommands::_money(int64_t value) {
    GameManager* game = _game();
    if (!game) return;
    game->player_info.set_money(value);
    console.info(fmt::format("Money set to {}", value));
}

void NewDebugCommands::_cocktail_charges_spent(int64_t value) {
    GameManager* game = _game();
    if (!game) return;
    // The counter takes an int, so the 64-bit value is checked before the cast: 2147483647 is
    // accepted and 2147483648 is refused. Zero is allowed and clears the count.
    if (value < 0 || value > std::numeric_limits<int>::max())
        return console.error(fmt::format("Cocktail charges spent are from 0 to {}, not {}",
                                         std::numeric_limits<int>::max(), value));
    ShopManager::of(*game).cocktail_bar.set_charges_spent(static_cast<int>(value));
    console.info(fmt::format("Cocktail charges set to {}", value));
}

void NewDebugCommands::_reset_rotation(double amount) {
    GameManager* game = _game();
    if (!game) return;
    // The list holds handles, and a ball that no longer exists gives null and is skipped.
    for (const engine::Handle<Ball>& ball : game->table_balls.balls)
        if (Ball* b = ball.get()) b->reset_angle(static_cast<float>(amount));
    console.info("Reset ball rotation");
}

void NewDebugCommands::_chaos() {
    if (GameManager* game = _game()) game->set_chaos();
}

void NewDebugCommands::_get_tickets() {
    if (GameManager* game = _game()) ShopManager::of(*game).debug_get_tickets();
}

void NewDebugCommands::_tpball() {
    GameManager* game = _game();
    if (!game) return;
    // The cue ball can be missing while a run exists, so it is checked before a place is looked
    // for.
    PlayerBall* cue = game->table_balls.player_ball.get();
    if (!cue) return;
    const engine::Vec2 at = _place(*game);
    cue->set_position(at);
    console.info(fmt::format("Teleported player ball to ({}, {})", at.x, at.y));
}

void NewDebugCommands::_win(const std::string& what) {
    GameManager* game = _game();
    if (!game) return;
    // The word is compared exactly as typed. Anything but "game" or "round", "Game" included, does
    // nothing and prints nothing.
    if (what == "game") game->win_game();
    if (what == "round") game->debug_round_end(true);
}

void NewDebugCommands::_lose(const std::string& what) {
    GameManager* game = _game();
    if (!game) return;
    if (what == "game") game->lose_game();
    // The same call that "win" makes for a round, with the outcome reversed.
    if (what == "round") game->debug_round_end(false);
}

void NewDebugCommands::_add_shot() {
    if (GameManager* game = _game()) game->shots_info.heal_shot();
}

// --- items ---------------------------------------------------------------------------------------

void NewDebugCommands::_spawn(const std::string& id, int level) {
    GameManager* game = _game();
    if (!game) return;
    const std::string wanted = upper(id);
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(wanted);
    if (!data) {
        console.error(fmt::format("Unknown ball id: {}", wanted));
        return;
    }
    // The spawner can return no ball, and success is reported only when it gave one. Level 3 of an
    // id X is printed as 3*[X].
    if (game->spawner.spawn(
            {.data = data, .level = level, .pos = _place(*game), .effect_source = "command"}))
        console.info(fmt::format("Spawned {}*[{}]", level, wanted));
}

void NewDebugCommands::_mix(const std::string& id1, const std::string& id2, int level) {
    GameManager* game = _game();
    if (!game) return;
    BallDatabase& database = BallDatabase::get();
    const std::string first_id = upper(id1), second_id = upper(id2);
    BallResourcePtr first = database.get_ball_by_id(first_id);
    // Both ids are looked up before anything is spawned, so a wrong second id leaves the table
    // unchanged. If both are wrong, only the first is named.
    if (!first) return console.error(fmt::format("Unknown ball id: {}", first_id));
    BallResourcePtr second = database.get_ball_by_id(second_id);
    if (!second) return console.error(fmt::format("Unknown ball id: {}", second_id));
    Ball* ball = game->spawner.spawn(
        {.data = first, .mixed_data = second, .level = level, .pos = _place(*game)});
    // Without a ball there is no label to update and nothing to report.
    if (!ball) return;
    ball->update_score_label();
    console.info(fmt::format("Spawned {}*[{} + {}]", level, first_id, second_id));
}

void NewDebugCommands::_obtain(const std::string& id, int level) {
    GameManager* game = _game();
    if (!game) return;
    const std::string wanted = upper(id);
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(wanted);
    if (!data) return console.error(fmt::format("Unknown ball id: {}", wanted));
    // Goes into the build and not onto the table, so no position is needed. A false result means
    // there was no slot to take it, and the command ends with an error.
    if (!game->spawner.add_ball_data_to_build(data, level))
        return console.error(fmt::format("No free slot for {}*[{}]", level, wanted));
    console.info(fmt::format("Added {}*[{}] to deck", level, wanted));
}

void NewDebugCommands::_obtainmix(const std::string& id1, const std::string& id2, int level) {
    GameManager* game = _game();
    if (!game) return;
    // The game does the lookup and the adding itself and answers with an error text, empty on
    // success. The ids are passed on, and printed below, as they were typed.
    if (std::string error = game->obtainmix(id1, id2, level); !error.empty())
        return console.error(error);
    console.info(fmt::format("Added {}*[{}/{}] to deck", level, id1, id2));
}

void NewDebugCommands::_obtaincube(const std::string& id, int level) {
    GameManager* game = _game();
    if (!game) return;
    const std::string wanted = upper(id);
    // Cubes are made from ball data, so the id is looked up among the balls and the same ids work
    // here as for "obtain".
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(wanted);
    if (!data) return console.error(fmt::format("Unknown cube id: {}", wanted));
    game->spawner.add_cube_to_build(data, level);
    console.info(fmt::format("Added {}*[{}] to cubes", level, wanted));
}

void NewDebugCommands::_obtainpassive(const std::string& id, int level) {
    GameManager* game = _game();
    if (!game) return;
    const std::string wanted = upper(id);
    // Passives have a lookup of their own, apart from the one the ball commands use.
    BallResourcePtr data = BallDatabase::get().get_passive_by_id(wanted);
    if (!data) return console.error(fmt::format("Unknown passive id: {}", wanted));
    auto item = std::make_shared<BallItem>();
    // The level is set before the data, so the item already has its level when set_data runs.
    item->level = level;
    item->set_data(data);
    // The build takes a finished item here, not data and a level as for balls, which is why the
    // item is put together first. A refusal is reported as a full snack row.
    if (!game->spawner.add_passive_item_to_build(item))
        return console.error(
            fmt::format("No free snack slot for {}*[{}] (snacks come in the shop)", level, wanted));
    console.info(fmt::format("Added {}*[{}] to deck", level, wanted));
}

}  // namespace game

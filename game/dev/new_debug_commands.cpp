#include "game/dev/new_debug_commands.h"

#include "game/data/run_state.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/save_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/player_ball.h"
#include "game/table/shots_info.h"

#include <fmt/format.h>

namespace game {

using engine::ConsoleArg;
using engine::ConsoleArgs;

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::vector<std::string> lower_all(const std::vector<std::string>& ids) {
    std::vector<std::string> out;
    out.reserve(ids.size());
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
    const int64_t level = args.get_int(i);
    if (level >= 1 && level <= RunState::MAX_LEVEL) return static_cast<int>(level);
    console.error(fmt::format("A level is from 1 to {}, not {}", RunState::MAX_LEVEL, level));
    return std::nullopt;
}

}  // namespace

NewDebugCommands::NewDebugCommands() {
    register_run_commands();
    register_item_commands();
    console.register_command("unlock_sets", {}, [this](const ConsoleArgs&) { unlock_sets(); });
    add_completions();
}

void NewDebugCommands::set_game(GameManager& game) {
    game_ = &game;
}

GameManager* NewDebugCommands::_game() const {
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

void NewDebugCommands::register_run_commands() {
    console.register_command("score", {ConsoleArg::integer("value")},
                             [this](const ConsoleArgs& a) { _score(a.get_int(0)); });
    console.register_command("money", {ConsoleArg::integer("value")},
                             [this](const ConsoleArgs& a) { _money(a.get_int(0)); });
}

void NewDebugCommands::register_item_commands() {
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
    console.register_command("add_shot", {}, [this](const ConsoleArgs&) { _add_shot(); });
}

void NewDebugCommands::add_completions() {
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
}

// --- progress ------------------------------------------------------------------------------------

int NewDebugCommands::unlock_sets() {
    AchievementManager& achievements = AchievementManager::get();
    const BallDatabase& db = BallDatabase::get();
    int entered = 0;
    // Entered straight into the profile: no toast, no unlock card, no statistic.
    auto enter = [&](const std::string& id) {
        if (id.empty() || achievements.is_achievement_unlocked(id)) return;
        achievements.unlocked_achievements()[id] = true;
        ++entered;
    };
    for (const DeckResourcePtr& deck : db.decks) enter(deck->requires_achievement);
    for (const auto& [id, set] : db.id_to_set) enter(set->requires_achievement);
    SaveManager::get().save_data();
    console.info(fmt::format("Unlocked {} sets/decks", entered));
    return entered;
}

// --- the run -------------------------------------------------------------------------------------

void NewDebugCommands::_score(int64_t value) {
    GameManager* game = _game();
    if (!game) return;
    game->round.score_this_round = value;
    console.info(fmt::format("Score set to {}", value));
}

void NewDebugCommands::_money(int64_t value) {
    GameManager* game = _game();
    if (!game) return;
    game->player_info.set_money(value);
    console.info(fmt::format("Money set to {}", value));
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
    PlayerBall* cue = game->table_balls.player_ball.get();
    if (!cue) return;
    const engine::Vec2 at = _place(*game);
    cue->set_position(at);
    console.info(fmt::format("Teleported player ball to ({}, {})", at.x, at.y));
}

void NewDebugCommands::_win(const std::string& what) {
    GameManager* game = _game();
    if (!game) return;
    if (what == "game") game->win_game();
    if (what == "round") game->debug_round_end(true);
}

void NewDebugCommands::_lose(const std::string& what) {
    GameManager* game = _game();
    if (!game) return;
    if (what == "game") game->lose_game();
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
    if (!first) return console.error(fmt::format("Unknown ball id: {}", first_id));
    BallResourcePtr second = database.get_ball_by_id(second_id);
    if (!second) return console.error(fmt::format("Unknown ball id: {}", second_id));
    Ball* ball = game->spawner.spawn(
        {.data = first, .mixed_data = second, .level = level, .pos = _place(*game)});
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
    if (!game->spawner.add_ball_data_to_build(data, level))
        return console.error(fmt::format("No free slot for {}*[{}]", level, wanted));
    console.info(fmt::format("Added {}*[{}] to deck", level, wanted));
}

void NewDebugCommands::_obtainmix(const std::string& id1, const std::string& id2, int level) {
    GameManager* game = _game();
    if (!game) return;
    if (std::string error = game->obtainmix(id1, id2, level); !error.empty())
        return console.error(error);
    console.info(fmt::format("Added {}*[{}/{}] to deck", level, id1, id2));
}

void NewDebugCommands::_obtaincube(const std::string& id, int level) {
    GameManager* game = _game();
    if (!game) return;
    const std::string wanted = upper(id);
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(wanted);
    if (!data) return console.error(fmt::format("Unknown cube id: {}", wanted));
    game->spawner.add_cube_to_build(data, level);
    console.info(fmt::format("Added {}*[{}] to cubes", level, wanted));
}

void NewDebugCommands::_obtainpassive(const std::string& id, int level) {
    GameManager* game = _game();
    if (!game) return;
    const std::string wanted = upper(id);
    BallResourcePtr data = BallDatabase::get().get_passive_by_id(wanted);
    if (!data) return console.error(fmt::format("Unknown passive id: {}", wanted));
    auto item = std::make_shared<BallItem>();
    item->level = level;
    item->set_data(data);
    if (!game->spawner.add_passive_item_to_build(item))
        return console.error(
            fmt::format("No free snack slot for {}*[{}] (snacks come in the shop)", level, wanted));
    console.info(fmt::format("Added {}*[{}] to deck", level, wanted));
}

}  // namespace game

/*
 * Runs developer commands typed as text. execute cuts the line into words, run matches the first
 * one and calls its handler, and the handler's Result comes back as plain text or wrapped by
 * error. Handlers that take arguments check them before they touch anything. Those that act on the
 * run then do so only if a game is set, but they give the same success reply without one.
 */
#include "game/dev/debug_commands.h"

#include "engine/core/random.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/shop_manager.h"
#include "game/table/player_ball.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace game {

namespace {

// Changes only the letters a to z and leaves other bytes alone, such as those of UTF-8 letters.
// Ball ids are looked up in this form, so they can be typed in either case.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::optional<int64_t> whole_number(const std::string& word) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "-5" is taken, while "12a", "+5", an empty word and a number
    // too big for 64 bits are refused.
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

using Result = DebugCommands::Result;

// Without a text, the reply is the bare error template; handlers use this for a wrong number of
// arguments.
Result failed(std::string text = {}) {
    return {false, std::move(text)};
}

/// Where the older console puts what it makes: the pointer on the cloth.
void move_to_pointer(GameManager& game, engine::Node2D& node) {
    // With no pointer position the node stays where it is.
    if (auto pointer = game.get_pointer_world_position())
        node.set_position(game.clamp_to_table(*pointer));
}

}  // namespace

void DebugCommands::set_game(GameManager& game) {
    game_ = &game;
}

// The result can be null, so each caller tests it before use.
GameManager* DebugCommands::_game() const {
    return game_.get();
}

std::string DebugCommands::error(const std::string& text) {
    const std::string_view format = FORMAT_ERROR;
    const size_t at = format.find("%s");
    // The text is put in place of the two characters "%s" by hand and not through a formatter, so
    // percent signs or braces in it come out as typed.
    return std::string(format.substr(0, at)) + text + std::string(format.substr(at + 2));
}

std::string DebugCommands::execute(const std::string& line) {
    std::vector<std::string> words;
    size_t start = 0;
    // Runs of spaces give empty words, which are dropped. At the line's end start becomes size +
    // 1, which ends the loop, for an empty line too.
    while (start <= line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string::npos) space = line.size();
        std::string word = line.substr(start, space - start);
        // Trimmed as a whole, then split at spaces: other white space stays inside a word.
        if (!word.empty()) words.push_back(std::move(word));
        start = space + 1;
    }
    if (!words.empty()) {
        // Only the first word's front and the last word's back are trimmed. "score 12 \n" splits
        // into "score", "12" and "\n"; the last is trimmed to nothing and removed, so the command
        // sees one argument.
        const size_t first = words.front().find_first_not_of(" \t\r\n");
        words.front().erase(0, first == std::string::npos ? words.front().size() : first);
        const size_t last = words.back().find_last_not_of(" \t\r\n");
        words.back().erase(last == std::string::npos ? 0 : last + 1);
        std::erase_if(words, [](const std::string& w) { return w.empty(); });
    }
    if (words.empty()) return error("No command");
    const std::string command = words.front();
    words.erase(words.begin());
    Result result = run(command, words);
    return result.ok ? result.text : error(result.text);
}

DebugCommands::Result DebugCommands::run(const std::string& command, const Args& args) {
    // Names are matched exactly, case included: unlike a ball id, "Score" is not accepted for
    // "score".
    if (command == "score") return score(args);
    if (command == "money") return money(args);
    if (command == "spawn") return spawn(args, false);
    if (command == "spawnscore") return spawn(args, true);
    if (command == "obtainball") return obtainball(args);
    if (command == "dumpballs") return dumpballs();
    if (command == "endwin") return smile(args, [](GameManager& g) { g.debug_round_end(true); });
    if (command == "endlose") return smile(args, [](GameManager& g) { g.debug_round_end(false); });
    if (command == "cocktail")
        return smile(args, [](GameManager& g) { ShopManager::of(g).debug_move_bar(); });
    if (command == "win") return smile(args, [](GameManager& g) { g.win_game(); });
    if (command == "mix") return mix(args);
    if (command == "obtainmix") return obtainmix(args);
    if (command == "tpball")
        return smile(args, [](GameManager& g) {
            // Without a cue ball nothing moves, and the reply is still ":)".
            if (PlayerBall* cue = g.table_balls.player_ball.get()) move_to_pointer(g, *cue);
        });
    if (command == "listachievements") return listachievements();
    if (command == "unlockachievement") return unlockachievement(args);
    if (command == "help")
        return {true,
                "Available commands: score, money, spawnball, obtainball, tpball, mix, "
                "obtainmix, help"};
    return failed(fmt::format("Unknown command: {}", command));
}

DebugCommands::Result DebugCommands::smile(const Args& args,
                                           const std::function<void(GameManager&)>& act) {
    // Any argument makes the command fail before act is called.
    if (!args.empty()) return failed();
    if (GameManager* game = _game()) act(*game);
    return {true, ":)"};
}

DebugCommands::Result DebugCommands::score(const Args& args) {
    // The count is tested first, so args[0] is read only when it exists.
    std::optional<int64_t> value = args.size() == 1 ? whole_number(args[0]) : std::nullopt;
    if (!value) return failed();
    if (GameManager* game = _game()) game->round.score_this_round = *value;
    return {true, fmt::format("Score set to {}", *value)};
}

DebugCommands::Result DebugCommands::money(const Args& args) {
    std::optional<int64_t> value = args.size() == 1 ? whole_number(args[0]) : std::nullopt;
    if (!value) return failed();
    if (GameManager* game = _game()) game->player_info.set_money(*value);
    return {true, fmt::format("Money set to {}", *value)};
}

DebugCommands::Result DebugCommands::spawn(const Args& args, bool with_score) {
    if (args.size() != (with_score ? 2u : 1u)) return failed();
    const std::string id = upper(args[0]);
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    if (!data) return failed(fmt::format("Unknown ball id [{}]!", id));
    // The definition itself takes the score, so every ball of it made from now on has it.
    if (with_score &&
        !BallDatabase::get().set_ball_base_score(id, whole_number(args[1]).value_or(0)))
        return failed(fmt::format("A base score is from 0 to {}", BallItem::SCORE_CAP));
    if (GameManager* game = _game())
        if (Ball* ball = game->spawner.spawn({.data = data, .level = 1}))
            move_to_pointer(*game, *ball);
    return {true, fmt::format("Ball [{}] spawned", id)};
}

DebugCommands::Result DebugCommands::obtainball(const Args& args) {
    if (args.size() != 1) return failed();
    const std::string id = upper(args[0]);
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    if (!data) return failed(fmt::format("Unknown ball id [{}]!", id));
    // Adds the ball to the build at level 1 and, unlike spawn, puts nothing at the pointer.
    if (GameManager* game = _game()) game->spawner.add_ball_data_to_build(data, 1);
    return {true, fmt::format("Ball [{}] added to build", id)};
}

DebugCommands::Result DebugCommands::mix(const Args& args) {
    if (args.size() != 2) return failed();
    BallDatabase& database = BallDatabase::get();
    const std::string first_id = upper(args[0]), second_id = upper(args[1]);
    // Both ids are looked up before anything is made; if both are unknown, the reply names the
    // first.
    BallResourcePtr first = database.get_ball_by_id(first_id);
    if (!first) return failed(fmt::format("Unknown ball id [{}]!", first_id));
    BallResourcePtr second = database.get_ball_by_id(second_id);
    if (!second) return failed(fmt::format("Unknown ball id [{}]!", second_id));
    if (GameManager* game = _game()) {
        // A remainder of 0, 1 or 2 gives level 1, 2 or 3.
        const int level = 1 + static_cast<int>(engine::Random::shared().randi() % 3);
        if (Ball* ball =
                game->spawner.spawn({.data = first, .mixed_data = second, .level = level})) {
            // The ball starts from the sum of both scores, so 3 and 5 give 8. It is set after
            // spawning, so the label has to be refreshed next.
            ball->ball_item()->set_base_score(first->base_score + second->base_score);
            ball->update_score_label();
            move_to_pointer(*game, *ball);
        }
    }
    return {true, fmt::format("Mixed ball [{} + {}] spawned", first_id, second_id)};
}

DebugCommands::Result DebugCommands::obtainmix(const Args& args) {
    if (args.size() != 2) return failed();
    const std::string first_id = upper(args[0]), second_id = upper(args[1]);
    BallDatabase::Mix mixed = BallDatabase::get().get_mix(first_id, second_id);
    // get_mix checks the ids itself, and its error text becomes the reply.
    if (!mixed.item) return failed(mixed.error);
    if (GameManager* game = _game()) game->spawner.add_ball_item_to_build(mixed.item);
    return {true, fmt::format("Mixed ball [{} + {}] added to build", first_id, second_id)};
}

DebugCommands::Result DebugCommands::dumpballs() const {
    std::string list;
    // Lists all entries of balls, including those that cannot drop; each id is followed by a
    // comma, the last one too.
    for (const BallResourcePtr& ball : BallDatabase::get().balls) list += ball->id + ", ";
    return {true, "Ball ids:\n" + list};
}

DebugCommands::Result DebugCommands::listachievements() const {
    std::string list;
    for (const auto& [id, achievement] : AchievementManager::get().database) list += id + ", ";
    return {true, "Achievements:\n" + list};
}

DebugCommands::Result DebugCommands::unlockachievement(const Args& args) {
    if (args.size() != 1) return failed();
    AchievementManager& achievements = AchievementManager::get();
    // Tested first so that a mistyped id is not recorded as unlocked. The id is used as typed,
    // with no change to upper case.
    if (!achievements.database.contains(args[0]))
        return failed(fmt::format("Achievement {} does not exist!", args[0]));
    achievements.unlocked_achievements()[args[0]] = true;
    return {true, fmt::format("Unlocked achievement {}", args[0])};
}

}  // namespace game

/*
 * Runs the developer console: it keeps the table of commands, executes and completes typed lines,
 * and stores the output. A line is cut into words by _split, its first word picks the command, and
 * the others are converted by declared type before the handler is called. Completion uses the same
 * splitting, so both agree on where a word ends. Messages pass through _write, which keeps a
 * bounded history and tells listeners.
 */
#include "engine/services/developer_console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace engine {

namespace {

struct Words {
    std::vector<std::string> words;
    bool ends_in_space = true;  // the next word has not begun
    bool unterminated_quote = false;
};

// Cuts a line at blanks, except inside double quotes: say "a b" c gives say, a b and c. Quotes do
// not end a word, so ab"c d" is the single word abc d.
Words _split(std::string_view line) {
    Words out;
    std::string current;
    bool in_word = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // A backslash escapes only a quote or another backslash, and only inside quotes;
            // elsewhere it is an ordinary character.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (in_word) out.words.push_back(std::move(current));
            // The string was just moved from, so it is cleared to a known state before reuse.
            current.clear();
            in_word = false;
        } else if (c == '"') {
            // Setting in_word here lets "" count as an empty word instead of vanishing.
            quoted = in_word = true;
        } else {
            current += c;
            in_word = true;
        }
    }
    if (in_word) out.words.push_back(std::move(current));
    out.ends_in_space = !in_word;
    out.unterminated_quote = quoted;
    return out;
}

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 characters pass through
// intact.
std::string _lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool _same_type(const ConsoleValue& value, ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::INT:
            return std::holds_alternative<std::int64_t>(value);
        case ConsoleArgType::FLOAT:
            return std::holds_alternative<double>(value);
        case ConsoleArgType::BOOL:
            return std::holds_alternative<bool>(value);
        case ConsoleArgType::STRING:
            return std::holds_alternative<std::string>(value);
    }
    return false;
}

template <class T>
bool _parse_number(std::string_view word, T& out) {
    // std::from_chars does not accept a leading plus, so one is removed: +5 reads as 5, while ++5
    // is refused.
    if (!word.empty() && word[0] == '+') word.remove_prefix(1);
    if (word.empty() || word[0] == '+') return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up: 12abc parses as 12 but stops early and is refused. Values
    // out of range come back as an error code.
    return ec == std::errc() && end == word.data() + word.size();
}

std::optional<ConsoleValue> _convert(std::string_view word, ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::INT: {
            std::int64_t v = 0;
            if (_parse_number(word, v)) return v;
            return std::nullopt;
        }
        case ConsoleArgType::FLOAT: {
            double v = 0.0;
            // std::from_chars also reads inf and nan, which are kept from handlers here.
            if (_parse_number(word, v) && std::isfinite(v)) return v;
            return std::nullopt;
        }
        case ConsoleArgType::BOOL: {
            std::string w = _lower(word);
            if (w == "true" || w == "1" || w == "yes" || w == "on") return true;
            if (w == "false" || w == "0" || w == "no" || w == "off") return false;
            return std::nullopt;
        }
        case ConsoleArgType::STRING:
            return std::string(word);
    }
    return std::nullopt;
}

const char* _expected(ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::INT:
            return "a whole number";
        case ConsoleArgType::FLOAT:
            return "a number";
        case ConsoleArgType::BOOL:
            return "true or false";
        case ConsoleArgType::STRING:
            return "a text";
    }
    return "?";
}

}  // namespace

// Refuses, without a message, an empty or taken name, a missing handler, or a name with a blank or
// quote, at which _split would cut. The first registration of a name stays in force.
bool DeveloperConsole::register_command(std::string name, std::vector<ConsoleArg> args,
                                        ConsoleHandler handler, std::string description) {
    if (name.empty() || !handler || commands_.count(name) != 0) return false;
    if (name.find_first_of(" \t\r\n\"") != std::string::npos) return false;
    bool defaults_started = false;
    for (const ConsoleArg& arg : args) {
        if (arg.default_value) {
            if (!_same_type(*arg.default_value, arg.type)) return false;
            defaults_started = true;
        } else if (defaults_started) {
            // Words fill arguments from left to right, so a required argument after an optional
            // one could not be reached by leaving the optional one out.
            return false;
        }
    }
    ConsoleCommand command{name, std::move(args), std::move(handler), std::move(description), {}};
    // Counts command.args, as args itself was moved from above. Each argument starts with an empty
    // source.
    command.completions.resize(command.args.size());
    commands_.emplace(std::move(name), std::move(command));
    return true;
}

// A second source for the same argument replaces the first.
bool DeveloperConsole::add_completion(std::string_view command, std::size_t arg_index,
                                      CompletionSource source) {
    auto it = commands_.find(command);
    if (it == commands_.end() || arg_index >= it->second.args.size() || !source) return false;
    it->second.completions[arg_index] = std::move(source);
    return true;
}

bool DeveloperConsole::has_command(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

std::vector<std::string> DeveloperConsole::command_names() const {
    std::vector<std::string> names;
    for (const auto& [name, command] : commands_) names.push_back(name);
    return names;
}

const ConsoleCommand* DeveloperConsole::command(std::string_view name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

// True means the handler was called, not that it achieved anything. A blank line returns false
// silently; other refusals are written as errors. All words are converted before the call, so a
// bad last argument leaves nothing half done.
bool DeveloperConsole::execute(std::string_view line) {
    Words split = _split(line);
    if (split.words.empty()) return false;
    if (split.unterminated_quote) {
        error("Unterminated quote in: " + std::string(line));
        return false;
    }
    const std::string& name = split.words[0];
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        error("Unknown command: " + name);
        return false;
    }
    const ConsoleCommand& cmd = it->second;
    std::size_t given = split.words.size() - 1;
    if (given > cmd.args.size()) {
        error(fmt::format("{}: takes at most {} argument(s), got {}; usage: {}", name,
                          cmd.args.size(), given, cmd.usage()));
        return false;
    }
    std::vector<ConsoleValue> values;
    for (std::size_t i = 0; i < cmd.args.size(); ++i) {
        const ConsoleArg& arg = cmd.args[i];
        // For spawn with a text id and level defaulting to 1, the line "spawn orc" has given = 1:
        // argument 0 converts "orc" and argument 1 takes its default.
        if (i >= given) {
            if (!arg.default_value) {
                error(
                    fmt::format("{}: missing argument {}; usage: {}", name, arg.name, cmd.usage()));
                return false;
            }
            values.push_back(*arg.default_value);
            continue;
        }
        auto value = _convert(split.words[i + 1], arg.type);
        if (!value) {
            error(fmt::format("{}: {} must be {}, got '{}'", name, arg.name, _expected(arg.type),
                              split.words[i + 1]));
            return false;
        }
        values.push_back(std::move(*value));
    }
    // The handler may register or remove commands; keep it alive across the call.
    ConsoleHandler handler = cmd.handler;
    // The command table may change during this call, so cmd is not touched afterwards.
    handler(ConsoleArgs(std::move(values)));
    return true;
}

// Returns replacements for the last word, not whole lines. "sp" completes command names; "spawn o"
// completes argument 0 with prefix "o"; "spawn " offers everything for argument 0.
std::vector<std::string> DeveloperConsole::complete(std::string_view line) const {
    Words split = _split(line);
    std::string prefix;
    if (!split.ends_in_space) {
        // An unfinished word is always in the list, so back() has something to return. An open
        // quote is accepted, since the user is still typing.
        prefix = _lower(split.words.back());
        split.words.pop_back();
    }
    std::vector<std::string> candidates;
    if (split.words.empty()) {
        candidates = command_names();
    } else {
        const ConsoleCommand* cmd = command(split.words[0]);
        std::size_t arg_index = split.words.size() - 1;
        if (!cmd || arg_index >= cmd->completions.size() || !cmd->completions[arg_index]) {
            return {};
        }
        // The source is asked anew each time, so its list can follow the state of the game.
        candidates = cmd->completions[arg_index]();
    }
    std::vector<std::string> matches;
    for (std::string& word : candidates) {
        // rfind from position 0 can match only at the start, which makes it a prefix test; an
        // empty prefix matches everything.
        if (_lower(word).rfind(prefix, 0) == 0) matches.push_back(std::move(word));
    }
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    return matches;
}

void DeveloperConsole::info(std::string_view text) {
    _write(ConsoleLevel::INFO, text, true);
}
void DeveloperConsole::warn(std::string_view text) {
    _write(ConsoleLevel::WARNING, text, true);
}
void DeveloperConsole::error(std::string_view text) {
    _write(ConsoleLevel::ERROR, text, true);
}
// Unlike the three above, this is not echoed to stdout.
void DeveloperConsole::print_plain(std::string_view text) {
    _write(ConsoleLevel::PLAIN, text, false);
}

// Disabling also closes an open console, but enabling does not open it.
void DeveloperConsole::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) close();
}

bool DeveloperConsole::open() {
    if (!enabled_) return false;
    if (!open_) {
        // Set before the signal goes out, so a listener that calls open again does not set off a
        // second one. close follows the same order.
        open_ = true;
        open_changed.emit(true);
    }
    return true;
}

void DeveloperConsole::close() {
    if (!open_) return;
    open_ = false;
    open_changed.emit(false);
}

void DeveloperConsole::_write(ConsoleLevel level, std::string_view text, bool echo) {
    ConsoleLine line{level, std::string(text)};
    // The length is passed along because a string_view need not end in a null character.
    if (echo) std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
    lines_.push_back(line);
    // One line comes in per call, so dropping one from the front is enough to hold the limit.
    if (lines_.size() > MAX_LINES) lines_.pop_front();
    // Listeners get the local copy, which stays valid even if they write more lines and the stored
    // one is dropped.
    line_added.emit(line);
}

}  // namespace engine

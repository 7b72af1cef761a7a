#pragma once
// The developer console: commands registered by name with typed arguments, completion of
// command names and argument words, and output lines for a view to show. A refused line (an
// unknown command, a word that is not of its argument's type, a missing argument) writes an
// error naming the problem and runs nothing.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/services/console_command.h"

namespace engine {

enum class ConsoleLevel { PLAIN, INFO, WARNING, ERROR };

struct ConsoleLine {
    ConsoleLevel level = ConsoleLevel::PLAIN;
    std::string text;
    bool operator==(const ConsoleLine&) const = default;
};

class DeveloperConsole {
public:
    /// The oldest lines go once this many are kept.
    static constexpr std::size_t MAX_LINES = 1000;

    /// False (and nothing changes) for an empty name, one with white space, one already taken,
    /// a default of the wrong type, or an argument without default after one with a default.
    bool register_command(std::string name, std::vector<ConsoleArg> args, ConsoleHandler handler,
                          std::string description = {});
    /// Candidates for one argument (counted from 0) of a registered command.
    bool add_completion(std::string_view command, std::size_t arg_index, CompletionSource source);
    bool has_command(std::string_view name) const;
    /// Registered names, sorted.
    std::vector<std::string> command_names() const;
    const ConsoleCommand* command(std::string_view name) const;

    /// Runs one typed line: words split at white space, double quotes group a text with spaces
    /// (`\"` and `\\` inside them). True when a handler ran.
    bool execute(std::string_view line);

    /// The words that may finish the last word of `line`: command names while the first word is
    /// typed, then that argument's candidates; matched by prefix ignoring case, sorted, unique.
    std::vector<std::string> complete(std::string_view line) const;

    void info(std::string_view text);
    void warn(std::string_view text);
    void error(std::string_view text);
    /// A line for the console only, not echoed to the standard output.
    void print_plain(std::string_view text);
    const std::deque<ConsoleLine>& lines() const { return lines_; }
    void clear_lines() { lines_.clear(); }

    /// A disabled console cannot be opened; disabling closes it.
    void set_enabled(bool enabled);
    bool is_enabled() const { return enabled_; }
    /// False when the console is disabled.
    bool open();
    void close();
    bool is_open() const { return open_; }

    /// Every line written, as it is written.
    Signal<ConsoleLine> line_added;
    /// The console opened (true) or closed (false).
    Signal<bool> open_changed;

private:
    std::map<std::string, ConsoleCommand, std::less<>> commands_;
    std::deque<ConsoleLine> lines_;
    bool enabled_ = false;
    bool open_ = false;

    void _write(ConsoleLevel level, std::string_view text, bool echo);
};

}  // namespace engine

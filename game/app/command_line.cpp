/*
 * Reads the arguments once from left to right into a `CommandLine`, and stops at the first one it
 * cannot accept with a message in `error`. Options that take a value pull in the next argument
 * through shared helpers, which move the loop's own index. Conflicts with the daily are checked
 * only after the loop, when all options are known. Deck, difficulty and cue ids are stored as
 * given, without checking that they exist.
 */
#include "game/app/command_line.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

// `from_chars` stops at the first character it cannot use, so the end check is what refuses "12x".
// Empty text, a leading space or plus sign, and a number too large for `T` fail through `ec`.
// After a failure `out` may already have changed: "12x" leaves 12 in it.
template <class T>
bool parse_number(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parse_size(const std::string& text, int& w, int& h) {
    // The split is at the first x, so "1280x720" gives 1280 and 720, while "800x600x2" fails
    // because "600x2" is not a whole number.
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 16384 && h <= 16384;
}

/// The lines of "LINE; LINE", trimmed, empty ones left out.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // For " a ; ;b" the pieces end at 3, 5 and 7. The first gives "a"; in the second the first
    // non-blank is the semicolon itself, at 5, so it is dropped; the third gives "b", and `start`
    // becomes 8, past the size of 7.
    while (start <= text.size()) {
        size_t end = std::min(text.find(';', start), text.size());
        size_t first = text.find_first_not_of(" \t", start);
        // A semicolon at the very start makes `end` 0, where `end - 1` would wrap round to the
        // largest value.
        size_t last = text.find_last_not_of(" \t", end == 0 ? 0 : end - 1);
        if (first < end && last != std::string::npos && last >= first)
            lines.push_back(text.substr(first, last - first + 1));
        start = end + 1;
    }
    return lines;
}

}  // namespace

const char* CommandLine::usage() {
    return "usage: cuebound [--headless] [--size WxH] [--frames N] [--screenshot PATH]\n"
           "                [--user-dir DIR] [--content DIR] [--seed TEXT] [--deck ID]\n"
           "                [--difficulty ID] [--cue ID] [--autoplay] [--rounds N] [--report]\n"
           "                [--exec \"LINE; LINE\"] [--continue] [--daily]";
}

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moving `i` here keeps the loop from reading the value as an option. The value is
            // taken whatever it looks like, so "--seed --daily" sets the seed to "--daily".
            out = args[++i];
            return true;
        };
        // An empty path would read as "not given" and fall back to the player's own folders.
        auto path = [&](std::string& out) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = a + " wants a path, got ''";
            return false;
        };
        std::string v;
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--autoplay") {
            cl.autoplay = true;
        } else if (a == "--report") {
            cl.report = true;
        } else if (a == "--continue") {
            cl.continue_run = true;
        } else if (a == "--daily") {
            cl.daily = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parse_size(v, cl.width, cl.height)) {
                error = "--size wants WIDTHxHEIGHT, got '" + v + "'";
                return std::nullopt;
            }
            cl.sized = true;
        } else if (a == "--frames" || a == "--rounds") {
            if (!value(v)) return std::nullopt;
            long long n = 0;
            // A run stops only once a round has settled, so no rounds cannot be asked for.
            const long long least = a == "--rounds" ? 1 : 0;
            if (!parse_number(v, n) || n < least) {
                error = a + " wants a whole number of at least " + std::to_string(least) +
                        ", got '" + v + "'";
                return std::nullopt;
            }
            // Rounds are stored as an int, so the count is cut before it is narrowed:
            // 5,000,000,000 becomes 1,000,000 instead of overflowing. Frames keep the full `long
            // long`.
            if (a == "--frames")
                cl.frames = n;
            else
                cl.rounds = static_cast<int>(std::min<long long>(n, 1'000'000));
        } else if (a == "--screenshot") {
            if (!path(cl.screenshot)) return std::nullopt;
        } else if (a == "--user-dir") {
            if (!path(cl.user_dir)) return std::nullopt;
        } else if (a == "--content") {
            if (!path(cl.content)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // An optional, so even an empty text counts as given; deck, difficulty and cue count
            // only when they are not empty.
            cl.seed = v;
        } else if (a == "--deck") {
            if (!value(cl.deck)) return std::nullopt;
        } else if (a == "--difficulty") {
            if (!value(cl.difficulty)) return std::nullopt;
        } else if (a == "--cue") {
            if (!value(cl.cue)) return std::nullopt;
        } else if (a == "--exec") {
            if (!value(v)) return std::nullopt;
            // A second `--exec` replaces the lines of the first instead of adding to them.
            cl.exec = split_lines(v);
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // The daily's seed, deck, difficulty and cue are the date's, alike for every player.
    if (cl.daily) {
        // Checked after the loop, so "--daily --cue X" and "--cue X --daily" are refused alike.
        // With several conflicts the message names the first in this list, not the first typed.
        for (auto [given, option] :
             {std::pair{cl.seed.has_value(), "--seed"}, std::pair{!cl.deck.empty(), "--deck"},
              std::pair{!cl.difficulty.empty(), "--difficulty"},
              std::pair{!cl.cue.empty(), "--cue"}, std::pair{cl.continue_run, "--continue"}}) {
            if (!given) continue;
            error = std::string("--daily plays the date's own run; it takes no ") + option;
            return std::nullopt;
        }
    }
    return cl;
}

bool CommandLine::starts_run() const {
    // `--rounds`, `--report` and `--exec` are not listed, so on their own they leave the game at
    // the main menu.
    return seed || !deck.empty() || !difficulty.empty() || !cue.empty() || continue_run ||
           autoplay || daily;
}

}  // namespace game

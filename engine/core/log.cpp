/*
 * Formats log messages and hands them to up to three sinks. A message passes _wants first, so its
 * arguments are converted only if some sink will take it; _write then fills the placeholders, adds
 * level tag and caller, and calls console, output and file in that order. Each placeholder is
 * parsed into a small struct, translated to a {fmt} specification and run against one argument,
 * with plain text as the fallback when type and conversion disagree. Switches and sinks live in
 * one shared state that the setters change for all later messages.
 */
#include "engine/core/log.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

namespace {

// ---- placeholder filling ----

struct Placeholder {
    bool left = false;
    bool zero = false;
    char sign = 0;  // '+', ' ' or none
    int width = 0;
    // -1 means no precision was given, which differs from an explicit 0.
    int precision = -1;
    char conversion = 0;
};

constexpr int MAX_FIELD = 4096;  // keeps a mistyped width from asking for a huge string

bool _is_known_conversion(char c) {
    return std::string_view("scdiuoxXfFeEgG").find(c) != std::string_view::npos;
}

// Parses the placeholder starting after '%'; `pos` moves past it.
std::optional<Placeholder> _parse(std::string_view text, size_t& pos) {
    Placeholder p;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == '-') {
            p.left = true;
        } else if (c == '0') {
            p.zero = true;
        } else if (c == '+' || (c == ' ' && p.sign != '+')) {
            p.sign = c;
        } else {
            break;
        }
    }
    // With no digits the result is 0, so "%.f" asks for precision 0.
    auto read_number = [&](int& out) {
        out = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Capping at every digit also keeps the multiplication from overflowing: "%99999d"
            // ends as width 4096.
            out = std::min(MAX_FIELD, out * 10 + (text[pos] - '0'));
            ++pos;
        }
    };
    read_number(p.width);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        read_number(p.precision);
    }
    // On failure `pos` may already be past flags and digits; fill_placeholders moves it back.
    if (pos >= text.size() || !_is_known_conversion(text[pos])) return std::nullopt;
    p.conversion = text[pos++];
    return p;
}

// A {fmt} format built from the parsed pieces only, never from the message text.
std::string _format_spec(const Placeholder& p, bool numeric, bool with_precision, char type) {
    // "%-8.2f" becomes "{:<8.2f}" and "%05d" becomes "{:05d}".
    std::string format_spec = "{:";
    if (p.left) {
        format_spec += '<';
    } else if (!numeric || !p.zero) {
        // {fmt} aligns text to the left by default, while printf aligns it to the right.
        // Zero-padded numbers get no alignment sign, because an explicit one would switch the
        // zeros off.
        format_spec += '>';
    }
    if (numeric && p.sign) format_spec += p.sign;
    if (numeric && p.zero && !p.left) format_spec += '0';
    if (p.width > 0) format_spec += std::to_string(p.width);
    if (with_precision && p.precision >= 0) format_spec += '.' + std::to_string(p.precision);
    if (type) format_spec += type;
    format_spec += '}';
    return format_spec;
}

// If {fmt} throws on the specification, the value is printed again without width, sign or base, so
// a bad placeholder doesn't lose the argument.
template <class T>
std::string _run(const std::string& format_spec, const T& value) {
    try {
        return fmt::format(fmt::runtime(format_spec), value);
    } catch (...) {
        return fmt::format("{}", value);
    }
}

std::string _plain_text(const LogArg& arg) {
    switch (arg.kind) {
        case LogArg::Kind::INT:
            return std::to_string(arg.int_value);
        case LogArg::Kind::UINT:
            return std::to_string(arg.uint_value);
        case LogArg::Kind::FLOAT:
            return fmt::format("{}", arg.float_value);
        case LogArg::Kind::TEXT:
            return arg.text;
    }
    return {};
}

// Counts the bytes taken by the first `code_points` characters, stepping over continuation bytes
// (10xxxxxx) so that a cut never splits a well-formed character. "éa" with a count of 1 gives 2; a
// text shorter than the count gives its full size.
size_t _utf8_prefix_bytes(std::string_view text, size_t code_points) {
    size_t pos = 0;
    for (size_t seen = 0; pos < text.size() && seen < code_points; ++seen) {
        ++pos;
        while (pos < text.size() && (static_cast<uint8_t>(text[pos]) & 0xC0u) == 0x80u) ++pos;
    }
    return pos;
}

std::string _utf8_encode(int64_t code) {
    // Surrogates and values outside Unicode become U+FFFD, so the output is valid UTF-8 for every
    // input.
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    auto c = static_cast<uint32_t>(code);
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+2192 comes out as the three bytes E2 86 92.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A real that fits a 64-bit integer, truncated toward zero; nothing for NaN or out of range.
std::optional<int64_t> _truncated(double value) {
    // Written as a negated test so that NaN fails it too. The bounds sit just inside the int64_t
    // range, beyond which the cast would be undefined.
    if (!(value > -9.2e18 && value < 9.2e18)) return std::nullopt;
    return static_cast<int64_t>(value);
}

std::string _as_text(const Placeholder& p, std::string text) {
    // Precision counts characters, not bytes, and can only shorten the text.
    if (p.precision >= 0) text.resize(_utf8_prefix_bytes(text, static_cast<size_t>(p.precision)));
    return _run(_format_spec(p, false, false, 0), text);
}

std::string _as_integer(const Placeholder& p, const LogArg& arg) {
    // {fmt} has no 'i' or 'u'. The sign follows the argument rather than the conversion, so -1
    // under "%u" prints "-1" and -255 under "%x" prints "-ff".
    char type = p.conversion == 'i' || p.conversion == 'u' ? 'd' : p.conversion;
    // Precision is left out because {fmt} rejects it for integers.
    std::string format_spec = _format_spec(p, true, false, type);
    switch (arg.kind) {
        case LogArg::Kind::INT:
            return _run(format_spec, arg.int_value);
        case LogArg::Kind::UINT:
            return _run(format_spec, arg.uint_value);
        case LogArg::Kind::FLOAT:
            if (auto whole = _truncated(arg.float_value)) return _run(format_spec, *whole);
            // NaN and reals too large for 64 bits end up as plain text below.
            break;
        case LogArg::Kind::TEXT:
            break;
    }
    return _as_text(p, _plain_text(arg));
}

std::string _as_real(const Placeholder& p, const LogArg& arg) {
    std::string format_spec = _format_spec(p, true, true, p.conversion);
    switch (arg.kind) {
        case LogArg::Kind::INT:
            // Passing through double can round integers beyond 2^53.
            return _run(format_spec, static_cast<double>(arg.int_value));
        case LogArg::Kind::UINT:
            return _run(format_spec, static_cast<double>(arg.uint_value));
        case LogArg::Kind::FLOAT:
            return _run(format_spec, arg.float_value);
        case LogArg::Kind::TEXT:
            break;
    }
    return _as_text(p, arg.text);
}

std::string _as_char(const Placeholder& p, const LogArg& arg) {
    switch (arg.kind) {
        case LogArg::Kind::INT:
            return _as_text(p, _utf8_encode(arg.int_value));
        case LogArg::Kind::UINT:
            return _as_text(p, _utf8_encode(static_cast<int64_t>(std::min<uint64_t>(
                                   arg.uint_value, static_cast<uint64_t>(INT64_MAX)))));
        case LogArg::Kind::FLOAT:
            // -1 lies outside Unicode, so NaN and huge reals print as U+FFFD.
            return _as_text(p, _utf8_encode(_truncated(arg.float_value).value_or(-1)));
        case LogArg::Kind::TEXT:
            return _as_text(p, arg.text.substr(0, _utf8_prefix_bytes(arg.text, 1)));
    }
    return {};
}

std::string _fill_one(const Placeholder& p, const LogArg& arg) {
    switch (p.conversion) {
        case 's':
            return _as_text(p, _plain_text(arg));
        case 'c':
            return _as_char(p, arg);
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            return _as_integer(p, arg);
        default:
            // _parse lets only known conversions through, so f F e E g G are what remains here.
            return _as_real(p, arg);
    }
}

// ---- the logger's state ----

void _print_to_stderr(std::string_view line) {
    // The terminal test runs once, at the first printed line; redirecting stderr later doesn't
    // change the choice.
    static const bool ansi = [] {
#if defined(__unix__) || defined(__APPLE__)
        return isatty(fileno(stderr)) != 0;
#else
        return false;
#endif
    }();
    std::string out = Log::render_for_terminal(line, ansi);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
}

Log::Sink _platform_output() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    // An empty sink counts as absent in both _wants and _write.
    return {};  // the platform prints nothing on iOS
#else
    return _print_to_stderr;
#endif
}

struct LogState {
    bool enabled = true;
    Log::Level min_level = Log::Level::TRACE;
    Log::Sink console;
    Log::Sink output = _platform_output();
    Log::RecordSink file;
};

LogState& _state() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static LogState state;
    return state;
}

struct TagColour {
    std::string_view name;
    std::string_view ansi;
};
// The names must match those in level_tag; a name not listed here prints without colour.
constexpr std::array<TagColour, 5> TAG_COLOURS{{{"gray", "\x1b[90m"},
                                                {"cyan", "\x1b[36m"},
                                                {"white", "\x1b[37m"},
                                                {"yellow", "\x1b[33m"},
                                                {"red", "\x1b[31m"}}};

}  // namespace

// Filled-in text goes straight to `out` and is not scanned again, so a percent sign inside an
// argument stays literal.
std::string fill_placeholders(std::string_view text, std::span<const LogArg> args) {
    std::string out;
    out.reserve(text.size() + 16 * args.size());
    size_t next_arg = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t percent = text.find('%', pos);
        out.append(text.substr(
            pos, percent == std::string_view::npos ? text.size() - pos : percent - pos));
        if (percent == std::string_view::npos) break;
        if (percent + 1 < text.size() && text[percent + 1] == '%') {
            out += '%';
            pos = percent + 2;
            continue;
        }
        pos = percent + 1;
        auto placeholder = _parse(text, pos);
        if (!placeholder || next_arg >= args.size()) {
            // An unknown placeholder gives up only its percent sign and scanning resumes right
            // after it: "%q %d" with 7 gives "%q 7". When the arguments have run out, `pos` stays
            // past the placeholder and it is copied whole.
            if (!placeholder) pos = percent + 1;
            out.append(text.substr(percent, pos - percent));
            continue;
        }
        out += _fill_one(*placeholder, args[next_arg++]);
    }
    for (; next_arg < args.size(); ++next_arg) {
        out += ' ';
        out += _plain_text(args[next_arg]);
    }
    return out;
}

void Log::set_enabled(bool enabled) {
    _state().enabled = enabled;
}
bool Log::is_enabled() {
    return _state().enabled;
}
void Log::set_min_level(Level level) {
    _state().min_level = level;
}
Log::Level Log::min_level() {
    return _state().min_level;
}

Log::Level Log::build_min_level(bool debug_build, bool internal_build) {
    return debug_build || internal_build ? Level::TRACE : Level::WARN;
}

void Log::set_console_sink(Sink sink) {
    _state().console = std::move(sink);
}
void Log::set_output_sink(Sink sink) {
    _state().output = std::move(sink);
}
void Log::reset_output_sink() {
    _state().output = _platform_output();
}
void Log::set_file_sink(RecordSink sink) {
    _state().file = std::move(sink);
}

std::string_view Log::level_tag(Level level) {
    switch (level) {
        case Level::TRACE:
            return "[color=gray][TRACE][/color]";
        case Level::DEBUG:
            return "[color=cyan][DEBUG][/color]";
        case Level::INFO:
            return "[color=white][INFO] [/color]";
        case Level::WARN:
            return "[color=yellow][WARN] [/color]";
        case Level::ERROR:
            return "[color=red][ERROR][/color]";
        default:
            return "[?????]";
    }
}

std::string Log::caller_text(const std::source_location& where) {
    std::string_view file = where.file_name() ? where.file_name() : "";
    size_t slash = file.find_last_of("/\\");
    // Accepts both separators, since the compiler's path may use either.
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    if (file.empty()) file = "???";
    return fmt::format("{}:{}", file, where.line());
}

std::string Log::render_for_terminal(std::string_view line, bool ansi) {
    constexpr std::string_view OPEN = "[color=";
    constexpr std::string_view CLOSE = "[/color]";
    // Only a tag at the very start is converted; markup later in the message stays as written.
    if (!line.starts_with(OPEN)) return std::string(line);
    size_t name_end = line.find(']');
    size_t close = line.find(CLOSE);
    if (name_end == std::string_view::npos || close == std::string_view::npos || close < name_end)
        return std::string(line);
    std::string_view name = line.substr(OPEN.size(), name_end - OPEN.size());
    std::string_view inner = line.substr(name_end + 1, close - name_end - 1);
    std::string_view rest = line.substr(close + CLOSE.size());
    std::string out;
    std::string_view colour;
    for (const auto& tag : TAG_COLOURS) {
        if (tag.name == name) colour = tag.ansi;
    }
    if (ansi && !colour.empty()) {
        out.append(colour).append(inner).append("\x1b[0m");
    } else {
        out.append(inner);
    }
    out.append(rest);
    return out;
}

bool Log::_wants(Level level) {
    const LogState& state = _state();
    if (!state.enabled) return false;
    // The console ignores the minimum level, so with a console set every level is wanted.
    return state.console || (level >= state.min_level && (state.output || state.file));
}

void Log::_write(Level level, const LogFormat& format, std::span<const LogArg> args) {
    LogState& state = _state();
    if (!state.enabled) return;
    // Without arguments the literal is used verbatim, so a percent sign in it needs no doubling.
    std::string text =
        args.empty() ? std::string(format.text) : fill_placeholders(format.text, args);
    const std::string caller = caller_text(format.where);
    std::string line = fmt::format("{} {} \u2192 {}", level_tag(level), caller, text);
    if (state.console) state.console(line);
    // Must come after the console call, which gets lines below the minimum too.
    if (level < state.min_level) return;
    if (state.output) state.output(line);
    // The record only views `text` and `caller`, which die with this call; a sink that keeps them
    // has to copy.
    if (state.file) state.file({level, text, caller});
}

}  // namespace engine

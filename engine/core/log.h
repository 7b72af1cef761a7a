#pragma once
// The game's levelled developer log. Every line carries a coloured level tag and the caller's
// file and line, goes to the developer console (every level) and to the platform's output
// (levels at or above the minimum). Messages are developer English, never shown to players.
//
//   Log::warn("Unknown ball id [%s]!", id);
//
// The first argument must be a text literal: outside text (ids, names, pasted codes) is only
// ever an argument, so it can never be read as placeholders.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstdint>
#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One argument of a log message, converted from whatever the caller passed.
struct LogArg {
    enum class Kind { INT, UINT, FLOAT, TEXT };

    Kind kind = Kind::TEXT;
    int64_t int_value = 0;
    uint64_t uint_value = 0;
    double float_value = 0.0;
    std::string text;

    static LogArg from_text(std::string value) { return {Kind::TEXT, 0, 0, 0.0, std::move(value)}; }

    /// Numbers keep their type for "%d", "%x", "%f"; bools and chars become text; anything
    /// else {fmt} can print becomes its printed text.
    template <class T>
    static LogArg from(const T& value);
};

/// A message literal together with the place it was logged from.
struct LogFormat {
    template <size_t N>
    LogFormat(const char (&literal)[N],
              std::source_location where_ = std::source_location::current())
        : text(literal, _length(literal, N)), where(where_) {}

    std::string_view text;
    std::source_location where;

private:
    static constexpr size_t _length(const char* literal, size_t capacity) {
        size_t n = 0;
        while (n < capacity && literal[n] != '\0') ++n;
        return n;
    }
};

/// Fills printf-style placeholders in `text` from `args` in order:
/// "%[flags][width][.precision]conversion" with flags "-+0 " and conversions s c d i u o x X
/// f F e E g G, plus "%%" for a percent sign. A number asked for as text prints as text, a
/// text asked for as a number prints as it stands, and a real asked for as "%d" is truncated.
/// A placeholder with no argument left, or one we do not know, stays as written; arguments
/// left over are appended, each after a space, so nothing logged is lost.
std::string fill_placeholders(std::string_view text, std::span<const LogArg> args);

class Log {
public:
    enum class Level : int { TRACE = 0, DEBUG = 1, INFO = 2, WARN = 3, ERROR = 4, NONE = 5 };
    /// Receives one finished line, colour markup included.
    using Sink = std::function<void(std::string_view line)>;
    /// One line in parts, for a sink that writes its own form (the log file).
    struct Record {
        Level level;
        std::string_view text;
        /// "file.cpp:LINE", as `caller_text` gives it.
        std::string_view caller;
    };
    using RecordSink = std::function<void(const Record& record)>;

    template <class... Args>
    static void trace(LogFormat format, const Args&... args) {
        _log(Level::TRACE, format, args...);
    }
    template <class... Args>
    static void debug(LogFormat format, const Args&... args) {
        _log(Level::DEBUG, format, args...);
    }
    template <class... Args>
    static void info(LogFormat format, const Args&... args) {
        _log(Level::INFO, format, args...);
    }
    /// Same as info.
    template <class... Args>
    static void print(LogFormat format, const Args&... args) {
        _log(Level::INFO, format, args...);
    }
    template <class... Args>
    static void warn(LogFormat format, const Args&... args) {
        _log(Level::WARN, format, args...);
    }
    template <class... Args>
    static void error(LogFormat format, const Args&... args) {
        _log(Level::ERROR, format, args...);
    }

    /// When false, neither the console nor the output receives anything.
    static void set_enabled(bool enabled);
    static bool is_enabled();
    /// The lowest level printed to the output; the console mirror ignores it. TRACE at start.
    static void set_min_level(Level level);
    static Level min_level();
    /// The minimum the app sets at start-up: every level in debug and internal builds, WARN and
    /// ERROR only in other release builds.
    static Level build_min_level(bool debug_build, bool internal_build);

    /// The developer console's mirror of every line; none by default.
    static void set_console_sink(Sink sink);
    /// Replaces the platform output (stderr by default, none on iOS). An empty sink prints nothing.
    static void set_output_sink(Sink sink);
    /// Back to the platform's own output.
    static void reset_output_sink();
    /// Every line the output takes (at or above the minimum) also goes here; none by default.
    static void set_file_sink(RecordSink sink);

    /// "[color=gray][TRACE][/color]" and the like; "[?????]" for a value outside the levels.
    static std::string_view level_tag(Level level);
    /// "file.cpp:LINE" with the folder left out; "???" when the file is unknown.
    static std::string caller_text(const std::source_location& where);
    /// The leading level tag's colour markup as ANSI colour codes (`ansi`) or stripped.
    static std::string render_for_terminal(std::string_view line, bool ansi);

private:
    template <class... Args>
    static void _log(Level level, const LogFormat& format, const Args&... args) {
        if (!_wants(level)) return;
        if constexpr (sizeof...(Args) == 0) {
            _write(level, format, {});
        } else {
            std::array<LogArg, sizeof...(Args)> converted{LogArg::from(args)...};
            _write(level, format, converted);
        }
    }
    static bool _wants(Level level);
    static void _write(Level level, const LogFormat& format, std::span<const LogArg> args);
};

template <class T>
LogArg LogArg::from(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return from_text(value ? "true" : "false");
    } else if constexpr (std::is_same_v<D, char>) {
        return from_text(std::string(1, value));
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        return {Kind::INT, static_cast<int64_t>(value), 0, 0.0, {}};
    } else if constexpr (std::is_integral_v<D>) {
        return {Kind::UINT, 0, static_cast<uint64_t>(value), 0.0, {}};
    } else if constexpr (std::is_floating_point_v<D>) {
        return {Kind::FLOAT, 0, 0, static_cast<double>(value), {}};
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        const char* text = value;
        return from_text(text ? text : "(null)");
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return from_text(std::string(std::string_view(value)));
    } else if constexpr (std::is_enum_v<D> && !fmt::is_formattable<D>::value) {
        return from(static_cast<std::underlying_type_t<D>>(value));
    } else {
        static_assert(fmt::is_formattable<D>::value, "Log arguments must be printable by {fmt}");
        try {
            return from_text(fmt::format("{}", value));
        } catch (...) {
            return from_text("<unprintable>");
        }
    }
}

}  // namespace engine

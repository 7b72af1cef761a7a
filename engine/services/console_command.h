/*
 * Describes console commands as data: a name, typed arguments with optional defaults, a handler
 * and completion sources. The console checks a typed line against the ConsoleArg list, converts
 * each word to a ConsoleValue and hands the handler a ConsoleArgs. Handlers read it by position,
 * with the getter matching the declared type.
 */
#pragma once
// What a developer-console command is: its typed arguments, their defaults, and the handler
// that receives them already converted.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class ConsoleArgType { INT, FLOAT, BOOL, STRING };

using ConsoleValue = std::variant<std::int64_t, double, bool, std::string>;

// The factories below keep type and default_value in agreement: the overload without a fallback
// makes a required argument, the one with a fallback an optional one.
struct ConsoleArg {
    std::string name;
    ConsoleArgType type = ConsoleArgType::STRING;
    std::optional<ConsoleValue> default_value;  // only trailing arguments may have one

    static ConsoleArg integer(std::string name) {
        return {std::move(name), ConsoleArgType::INT, std::nullopt};
    }
    static ConsoleArg integer(std::string name, std::int64_t fallback) {
        return {std::move(name), ConsoleArgType::INT, fallback};
    }
    static ConsoleArg real(std::string name) {
        return {std::move(name), ConsoleArgType::FLOAT, std::nullopt};
    }
    static ConsoleArg real(std::string name, double fallback) {
        return {std::move(name), ConsoleArgType::FLOAT, fallback};
    }
    static ConsoleArg boolean(std::string name) {
        return {std::move(name), ConsoleArgType::BOOL, std::nullopt};
    }
    static ConsoleArg boolean(std::string name, bool fallback) {
        return {std::move(name), ConsoleArgType::BOOL, fallback};
    }
    static ConsoleArg text(std::string name) {
        return {std::move(name), ConsoleArgType::STRING, std::nullopt};
    }
    static ConsoleArg text(std::string name, std::string fallback) {
        return {std::move(name), ConsoleArgType::STRING, std::move(fallback)};
    }
};

/// The converted arguments of one call, one per declared argument, in order.
class ConsoleArgs {
public:
    explicit ConsoleArgs(std::vector<ConsoleValue> values) : values_(std::move(values)) {}

    std::size_t size() const { return values_.size(); }
    // The getters do not convert. An index past the end throws std::out_of_range, and a getter of
    // another type than the declared one throws std::bad_variant_access.
    std::int64_t get_int(std::size_t i) const { return std::get<std::int64_t>(values_.at(i)); }
    double get_float(std::size_t i) const { return std::get<double>(values_.at(i)); }
    bool get_bool(std::size_t i) const { return std::get<bool>(values_.at(i)); }
    // The reference lives only as long as this object, so a handler that keeps the text must copy
    // it.
    const std::string& get_string(std::size_t i) const {
        return std::get<std::string>(values_.at(i));
    }

private:
    std::vector<ConsoleValue> values_;
};

using ConsoleHandler = std::function<void(const ConsoleArgs&)>;
using CompletionSource = std::function<std::vector<std::string>()>;

struct ConsoleCommand {
    std::string name;
    std::vector<ConsoleArg> args;
    ConsoleHandler handler;
    std::string description;
    // Parallel to args: register_command gives it the same length, and an empty function must be
    // tested for before calling.
    std::vector<CompletionSource> completions;  // per argument; empty functions for none

    /// "spawn <id:text> [level:int=1]".
    std::string usage() const;
};

}  // namespace engine

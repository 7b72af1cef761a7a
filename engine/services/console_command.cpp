/*
 * Builds the one-line usage text of a console command from its declared arguments, which the
 * console adds to its messages about missing or surplus arguments.
 */
#include "engine/services/console_command.h"

#include <fmt/format.h>

namespace engine {

namespace {

const char* _type_name(ConsoleArgType type) {
    switch (type) {
        case ConsoleArgType::INT:
            return "int";
        case ConsoleArgType::FLOAT:
            return "float";
        case ConsoleArgType::BOOL:
            return "bool";
        case ConsoleArgType::STRING:
            return "text";
    }
    return "?";
}

// The visitor has one overload per type ConsoleValue can hold, so a new alternative needs one here
// too. Texts are quoted, as they may be typed.
std::string _value_text(const ConsoleValue& value) {
    struct Printer {
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    };
    return std::visit(Printer{}, value);
}

}  // namespace

std::string ConsoleCommand::usage() const {
    std::string out = name;
    for (const ConsoleArg& arg : args) {
        std::string part = arg.name + ":" + _type_name(arg.type);
        // A default marks the argument as optional: level with default 1 becomes " [level:int=1]",
        // without one " <level:int>".
        if (arg.default_value) {
            out += " [" + part + "=" + _value_text(*arg.default_value) + "]";
        } else {
            out += " <" + part + ">";
        }
    }
    return out;
}

}  // namespace engine

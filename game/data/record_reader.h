#pragma once
// Reads the fields of one content record from its JSON object. Loading is strict and loud: a field
// of the wrong type keeps its default and is noted, and so is a field no record class knows (most
// often a typo in a content file). The caller decides how to report the notes; they always name
// the field.

#include "engine/core/math.h"
#include "engine/io/json_document.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RecordReader {
public:
    using Value = engine::JsonDocument::Value;

    explicit RecordReader(Value object);

    void read(std::string_view field, std::string& out);
    void read(std::string_view field, bool& out);
    /// Whole numbers take the range of their type, or a narrower one given: a number outside it
    /// is noted and the nearer end is used.
    void read(std::string_view field, int& out, int min = INT32_MIN, int max = INT32_MAX);
    void read(std::string_view field, int64_t& out, int64_t min = INT64_MIN,
              int64_t max = INT64_MAX);
    void read(std::string_view field, double& out);
    void read(std::string_view field, engine::Color& out);
    void read(std::string_view field, std::vector<std::string>& out);
    /// A point or a size as a list of two numbers.
    void read(std::string_view field, engine::Vec2& out);

    /// An enumeration stored by member name ("COMMON") or by its number (0).
    template <class Enum>
    void read_enum(std::string_view field, Enum& out, std::span<const char* const> names) {
        if (auto index = enum_index(field, names)) out = static_cast<Enum>(*index);
    }
    /// The same for a field that may be absent: `out` is set only when the field holds a member.
    template <class Enum>
    void read_enum(std::string_view field, std::optional<Enum>& out,
                   std::span<const char* const> names) {
        if (auto index = enum_index(field, names)) out = static_cast<Enum>(*index);
    }

    /// A record nested in a field: `read_into` is handed a reader of the inner object, and its
    /// notes come back prefixed with the field. Returns whether the field held an object.
    template <class ReadInto>
    bool read_object(std::string_view field, ReadInto&& read_into) {
        auto v = _find(field);
        if (!v) return false;
        if (!v->is_object()) {
            _wrong_type(field, "an object");
            return false;
        }
        RecordReader inner(*v);
        read_into(inner);
        inner.note_unknown_fields();
        for (const auto& problem : inner.problems())
            problems_.push_back("in \"" + std::string(field) + "\": " + problem);
        return true;
    }

    /// Notes every field of the object that no `read` asked for.
    void note_unknown_fields();

    const std::vector<std::string>& problems() const { return problems_; }
    void note(std::string problem) { problems_.push_back(std::move(problem)); }

private:
    std::optional<Value> _find(std::string_view field);
    void _wrong_type(std::string_view field, std::string_view expected);
    std::optional<int> enum_index(std::string_view field, std::span<const char* const> names);

    Value object_;
    /// The fields asked for that the object has: a record reads a few dozen at most.
    std::vector<uint32_t> read_values_;
    std::vector<std::string> problems_;
};

}  // namespace game

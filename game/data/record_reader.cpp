/*
 * Checks and converts the fields of one JSON object. Each `read` gets its value from `_find`, then
 * either sets `out` or leaves it alone and adds a note. `_find` also remembers the id of each
 * value it comes across, and `note_unknown_fields` compares those ids with the object's members,
 * so it has to run after the last read.
 */
#include "game/data/record_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// A whole number as the file wrote it.
std::string number_text(const RecordReader::Value& v) {
    return v.is_number_unsigned() ? std::to_string(v.as_uint64()) : std::to_string(v.as_int64());
}

}  // namespace

RecordReader::RecordReader(Value object) : object_(object) {}

// The id is stored before the null test: a field written as null counts as known, yet reads as
// absent, so it keeps its default without a note.
std::optional<RecordReader::Value> RecordReader::_find(std::string_view field) {
    auto value = object_.find(field);
    if (!value) return std::nullopt;
    read_values_.push_back(value->id());
    if (value->is_null()) return std::nullopt;
    return value;
}

void RecordReader::_wrong_type(std::string_view field, std::string_view expected) {
    problems_.push_back(
        fmt::format("field \"{}\" should be {}; the default is kept", field, expected));
}

void RecordReader::read(std::string_view field, std::string& out) {
    if (auto v = _find(field)) {
        if (v->is_string())
            out = v->as_string();
        else
            _wrong_type(field, "a text");
    }
}

void RecordReader::read(std::string_view field, bool& out) {
    if (auto v = _find(field)) {
        if (v->is_boolean())
            out = v->as_bool();
        else
            _wrong_type(field, "true or false");
    }
}

void RecordReader::read(std::string_view field, int64_t& out, int64_t min, int64_t max) {
    auto v = _find(field);
    if (!v) return;
    if (!v->is_number_integer()) {
        _wrong_type(field, "a whole number");
        return;
    }
    // JSON keeps numbers past 2^63 unsigned: they are too large, never negative.
    bool past_64_bits = v->is_number_unsigned() && v->as_uint64() > uint64_t{INT64_MAX};
    // A number past the signed range stands in as INT64_MAX. With the default `max` the clamp then
    // changes nothing, so only the flag gets it noted. In a range of 0..10, a 12 becomes 10 and is
    // noted as 12.
    int64_t value = past_64_bits ? INT64_MAX : v->as_int64();
    out = std::clamp(value, min, max);
    if (past_64_bits || out != value)
        problems_.push_back(fmt::format("field \"{}\" is {}, outside {}..{}; {} is used", field,
                                        number_text(*v), min, max, out));
}

// `wide` starts as the current value, so an absent or mistyped field hands the default back
// unchanged. A value that was read is clamped to `int` bounds first, so the cast loses nothing.
void RecordReader::read(std::string_view field, int& out, int min, int max) {
    int64_t wide = out;
    read(field, wide, min, max);
    out = static_cast<int>(wide);
}

void RecordReader::read(std::string_view field, double& out) {
    if (auto v = _find(field)) {
        if (v->is_number())
            out = v->as_double();
        else
            _wrong_type(field, "a number");
    }
}

void RecordReader::read(std::string_view field, engine::Color& out) {
    if (auto v = _find(field)) {
        // A value that is no string and a string that is no colour end in the same note.
        auto color = v->is_string() ? engine::Color::from_hex(v->as_string()) : std::nullopt;
        if (color)
            out = *color;
        else
            _wrong_type(field, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
}

void RecordReader::read(std::string_view field, engine::Vec2& out) {
    auto v = _find(field);
    if (!v) return;
    // The order matters: the entries are looked at only once the value is known to be a list of
    // exactly two.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        _wrong_type(field, "a list of two numbers");
        return;
    }
    out = {(*v)[0].as_float(), (*v)[1].as_float()};
}

void RecordReader::read(std::string_view field, std::vector<std::string>& out) {
    auto v = _find(field);
    if (!v) return;
    if (!v->is_array()) {
        _wrong_type(field, "a list of texts");
        return;
    }
    // The texts gather in a list of their own, so a wrong entry halfway leaves `out` with its
    // whole default rather than half a list.
    std::vector<std::string> items;
    items.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        Value item = (*v)[i];
        if (!item.is_string()) {
            _wrong_type(field, "a list of texts");
            return;
        }
        items.emplace_back(item.as_string());
    }
    out = std::move(items);
}

// The place in `names` is the enum's number, so the names must stand in the enum's order. With
// COMMON and UNCOMMON, both "UNCOMMON" and 1 give 1, while "common" or 5 gives nothing and a note
// that lists both names.
std::optional<int> RecordReader::enum_index(std::string_view field,
                                            std::span<const char* const> names) {
    auto v = _find(field);
    if (!v) return std::nullopt;
    if (v->is_string()) {
        std::string_view name = v->as_string();
        for (size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) return static_cast<int>(i);
    } else if (v->is_number_integer()) {
        int64_t index = v->as_int64();
        if (index >= 0 && index < static_cast<int64_t>(names.size()))
            return static_cast<int>(index);
    }
    std::string choices;
    for (const char* name : names)
        choices += fmt::format("{}\"{}\"", choices.empty() ? "" : ", ", name);
    _wrong_type(field, "one of " + choices);
    return std::nullopt;
}

void RecordReader::note_unknown_fields() {
    // Each name once, with its last value (the one a read takes), in the order of the names.
    std::vector<std::pair<std::string_view, uint32_t>> fields;
    for (std::size_t i = 0; i < object_.size(); ++i) {
        auto [key, value] = object_.member(i);
        fields.emplace_back(key, value.id());
    }
    // The sort has to be stable: members with the same name stay in file order, which leaves the
    // last one written at the end of its group.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Only the last of a repeated name is checked. If "hp" stands twice, a read stored the
        // second id alone, and the first would otherwise be noted as unknown.
        if (i + 1 < fields.size() && fields[i + 1].first == fields[i].first) continue;
        if (std::find(read_values_.begin(), read_values_.end(), fields[i].second) ==
            read_values_.end())
            problems_.push_back(fmt::format("unknown field \"{}\" is ignored", fields[i].first));
    }
}

}  // namespace game

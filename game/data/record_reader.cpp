#include "game/data/record_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

RecordReader::RecordReader(const nlohmann::json& object) : object_(object) {}

const nlohmann::json* RecordReader::_find(std::string_view field) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    if (it == object_.end()) return nullptr;
    read_values_.push_back(&*it);
    return it->is_null() ? nullptr : &*it;
}

void RecordReader::_wrong_type(std::string_view field, std::string_view expected) {
    problems_.push_back(
        fmt::format("field \"{}\" should be {}; the default is kept", field, expected));
}

void RecordReader::read(std::string_view field, std::string& out) {
    if (const auto* v = _find(field)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            _wrong_type(field, "a text");
    }
}

void RecordReader::read(std::string_view field, bool& out) {
    if (const auto* v = _find(field)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            _wrong_type(field, "true or false");
    }
}

void RecordReader::read(std::string_view field, int64_t& out, int64_t min, int64_t max) {
    const auto* v = _find(field);
    if (!v) return;
    if (!v->is_number_integer()) {
        _wrong_type(field, "a whole number");
        return;
    }
    // JSON keeps numbers past 2^63 unsigned: they are too large, never negative.
    bool past_64_bits = v->is_number_unsigned() && v->get<uint64_t>() > uint64_t{INT64_MAX};
    int64_t value = past_64_bits ? INT64_MAX : v->get<int64_t>();
    out = std::clamp(value, min, max);
    if (past_64_bits || out != value)
        problems_.push_back(fmt::format("field \"{}\" is {}, outside {}..{}; {} is used", field,
                                        v->dump(), min, max, out));
}

void RecordReader::read(std::string_view field, int& out, int min, int max) {
    int64_t wide = out;
    read(field, wide, min, max);
    out = static_cast<int>(wide);
}

void RecordReader::read(std::string_view field, double& out) {
    if (const auto* v = _find(field)) {
        if (v->is_number())
            out = v->get<double>();
        else
            _wrong_type(field, "a number");
    }
}

void RecordReader::read(std::string_view field, engine::Color& out) {
    if (const auto* v = _find(field)) {
        auto color = v->is_string() ? engine::Color::from_hex(v->get<std::string>()) : std::nullopt;
        if (color)
            out = *color;
        else
            _wrong_type(field, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
}

void RecordReader::read(std::string_view field, engine::Vec2& out) {
    const auto* v = _find(field);
    if (!v) return;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        _wrong_type(field, "a list of two numbers");
        return;
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

void RecordReader::read(std::string_view field, std::vector<std::string>& out) {
    const auto* v = _find(field);
    if (!v) return;
    if (!v->is_array()) {
        _wrong_type(field, "a list of texts");
        return;
    }
    std::vector<std::string> items;
    for (const auto& item : *v) {
        if (!item.is_string()) {
            _wrong_type(field, "a list of texts");
            return;
        }
        items.push_back(item.get<std::string>());
    }
    out = std::move(items);
}

std::optional<int> RecordReader::enum_index(std::string_view field,
                                            std::span<const char* const> names) {
    const auto* v = _find(field);
    if (!v) return std::nullopt;
    if (v->is_string()) {
        std::string name = v->get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) return static_cast<int>(i);
    } else if (v->is_number_integer()) {
        int64_t index = v->get<int64_t>();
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
    if (!object_.is_object()) return;
    for (const auto& [key, value] : object_.get_ref<const nlohmann::json::object_t&>())
        if (std::find(read_values_.begin(), read_values_.end(), &value) == read_values_.end())
            problems_.push_back(fmt::format("unknown field \"{}\" is ignored", key));
}

}  // namespace game

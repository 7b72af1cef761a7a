/*
 * Hands out the fields of one JSON object, checked for type and range. A read looks its field up,
 * which also marks the key as known, and writes to the output when the value is acceptable or
 * CLAMP can mend it; otherwise the output stays and a fault is counted. Lists and flag maps lose
 * their bad entries and then replace the output as a whole. Once the reads are done, the keys left
 * unmarked can be fetched as unknown fields.
 */
#include "game/data/save_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace game {

using Json = nlohmann::json;

// Keeps a reference to json, so the JSON has to outlive the reader; the pointers find returns
// point into it as well.
SaveReader::SaveReader(const Json& json, std::string record, Mode mode)
    : json_(json), record_(std::move(record)), mode_(mode) {
    if (!json_.is_object()) fault("the record is not an object");
}

void SaveReader::fault(const std::string& what) {
    ++faults_;
    engine::Log::warn("%s: %s", record_, what);
}

const Json* SaveReader::_field(const char* key) {
    // Marked before the lookup and the type check, so a known field with a bad value is not
    // carried along as an unknown one.
    known_.insert(key);
    if (!json_.is_object()) return nullptr;
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
}

bool SaveReader::text_fits(const Json& value) const {
    // The limit counts bytes, not characters: 256 bytes hold 128 two-byte UTF-8 letters.
    return value.is_string() && value.get_ref<const std::string&>().size() <= MAX_TEXT;
}

const Json* SaveReader::find(const char* key, Json::value_t type) {
    const Json* value = _field(key);
    // An absent field leaves here too, as null and without a fault.
    if (!value || value->type() == type) return value;
    // A missing nested record is written as null.
    if (!value->is_null()) fault(std::string("field [") + key + "] has the wrong type");
    return nullptr;
}

size_t SaveReader::entries_to_read(const char* key, const Json& list, size_t max_entries) {
    if (list.size() <= max_entries) return list.size();
    fault(std::string("field [") + key + "] has " + std::to_string(list.size()) +
          " entries; only " + std::to_string(max_entries) + " are read");
    // CLAMP keeps the first max_entries; the other modes read no entry of an overlong list.
    return mode_ == Mode::CLAMP ? max_entries : 0;
}

void SaveReader::read(const char* key, int64_t& out, int64_t low, int64_t high) {
    const Json* value = _field(key);
    if (!value) return;
    // Whole numbers past the 64-bit range arrive unsigned or as reals: they saturate.
    double real = 0.0;
    int64_t whole = 0;
    // The parser stores 5 as unsigned and -5 as signed, so both branches see ordinary values.
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        whole = value->get<int64_t>();
        real = static_cast<double>(whole);
    } else if (value->is_number_unsigned()) {
        uint64_t big = value->get<uint64_t>();
        whole = big > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                    ? std::numeric_limits<int64_t>::max()
                    : static_cast<int64_t>(big);
        real = static_cast<double>(big);
    } else if (value->is_number_float() && std::isfinite(value->get<double>()) &&
               std::trunc(value->get<double>()) == value->get<double>()) {
        // 3.0 is taken as 3, while 3.5 ends as a fault. The cut at 9.2e18 lies just inside the
        // int64 limits of about 9.22e18, since casting a real beyond them is undefined.
        real = value->get<double>();
        whole = real >= 9.2e18    ? std::numeric_limits<int64_t>::max()
                : real <= -9.2e18 ? std::numeric_limits<int64_t>::min()
                                  : static_cast<int64_t>(real);
    } else {
        fault(std::string("field [") + key + "] is not a whole number; the default is kept");
        return;
    }
    // Both forms are compared because each can hide an overrun. 1e19 saturates to the largest
    // int64 and would pass as whole, but not as real. 9007199254740993 rounds to 9007199254740992
    // as a double and would pass that high bound as real, but not as whole.
    bool in_range = real >= static_cast<double>(low) && real <= static_cast<double>(high) &&
                    whole >= low && whole <= high;
    if (in_range) {
        out = whole;
        return;
    }
    // std::clamp requires low <= high. With bounds 0 and 10, -5 becomes 0 and 12 becomes 10.
    int64_t clamped = std::clamp(whole, low, high);
    if (mode_ == Mode::CLAMP) {
        fault(std::string("field [") + key + "] " + value->dump() + " is out of range; using " +
              std::to_string(clamped));
        out = clamped;
    } else {
        fault(std::string("field [") + key + "] " + value->dump() +
              " is out of range; the default is kept");
    }
}

void SaveReader::read(const char* key, int& out, int low, int high) {
    // Starts from the current value, so a missing or rejected field hands the default back
    // unchanged. An accepted or clamped value lies between two int bounds, so the narrowing below
    // loses nothing.
    int64_t wide = out;
    read(key, wide, low, high);
    out = static_cast<int>(wide);
}

void SaveReader::read(const char* key, double& out, double low, double high) {
    const Json* value = _field(key);
    if (!value) return;
    // Whole numbers are accepted as well, so 5 reads as 5.0. Infinity and NaN have no place in a
    // range and keep the default even under CLAMP.
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        fault(std::string("field [") + key + "] is not a number; the default is kept");
        return;
    }
    double real = value->get<double>();
    if (real >= low && real <= high) {
        out = real;
        return;
    }
    if (mode_ == Mode::CLAMP) {
        out = std::clamp(real, low, high);
        fault(std::string("field [") + key + "] " + value->dump() + " is out of range; using " +
              Json(out).dump());
    } else {
        fault(std::string("field [") + key + "] " + value->dump() +
              " is out of range; the default is kept");
    }
}

void SaveReader::read(const char* key, bool& out) {
    const Json* value = _field(key);
    if (!value) return;
    // 0 and 1 are numbers in JSON, so they are faults here.
    if (value->is_boolean())
        out = value->get<bool>();
    else
        fault(std::string("field [") + key + "] is not true or false; the default is kept");
}

void SaveReader::read(const char* key, std::string& out) {
    const Json* value = _field(key);
    if (!value) return;
    // A text over the limit is not cut short, even under CLAMP.
    if (text_fits(*value))
        out = value->get<std::string>();
    else
        fault(std::string("field [") + key + "] is not a text of at most " +
              std::to_string(MAX_TEXT) + " bytes; the default is kept");
}

void SaveReader::read(const char* key, std::vector<std::string>& out, size_t max_entries) {
    const Json* list = find(key, Json::value_t::array);
    if (!list) return;
    // Collected aside and moved at the end: an empty list in the record empties the output, while
    // an absent one leaves it alone.
    std::vector<std::string> texts;
    size_t count = entries_to_read(key, *list, max_entries);
    for (size_t i = 0; i < count; ++i) {
        if (text_fits((*list)[i]))
            texts.push_back((*list)[i].get<std::string>());
        else
            fault(std::string("an entry of [") + key + "] is not a short text; dropped");
    }
    out = std::move(texts);
}

void SaveReader::read(const char* key, std::map<std::string, bool>& out) {
    const Json* map = find(key, Json::value_t::object);
    if (!map) return;
    std::map<std::string, bool> flags;
    for (const auto& [name, value] : map->items()) {
        // The name has a limit too: an entry with a name of 257 bytes is dropped even when its
        // value is true.
        if (value.is_boolean() && name.size() <= MAX_TEXT)
            flags[name] = value.get<bool>();
        else
            fault(std::string("entry [") + name.substr(0, MAX_TEXT) + "] of [" + key +
                  "] is not true or false; dropped");
    }
    out = std::move(flags);
}

Json SaveReader::unknown_fields() const {
    Json rest = Json::object();
    if (!json_.is_object()) return rest;
    // The result depends on the reads made so far: with "a" and "b" in the record and just "a"
    // read, it holds "b".
    for (const auto& [key, value] : json_.items())
        if (!known_.contains(key)) rest[key] = value;
    return rest;
}

}  // namespace game

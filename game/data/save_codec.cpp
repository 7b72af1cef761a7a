/*
 * Turns the text of a save into a checked JSON object and back. Reading runs the cheap tests
 * first: size, then a bracket count, then the real parse, and last the kind and version. The
 * version query repeats the size and depth guards but logs nothing. Writing stamps kind and
 * version over the fields, and reading strips them again.
 */
#include "game/data/save_codec.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

int SaveCodec::nesting_depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside a string do not nest, so {"a":"[["} has depth 1. The escaped flag keeps
        // an escaped quote from ending the string early.
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With limit 2, the text [[[[ returns 3 at its third bracket, so callers test for a
            // result above their limit.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> SaveCodec::parse(std::string_view text, std::string_view kind,
                                               int max_version, int max_depth,
                                               std::string_view what) {
    if (text.size() > MAX_FILE_BYTES) {
        engine::Log::warn("%s is %s bytes, more than any save holds; not read", what,
                          static_cast<int64_t>(text.size()));
        return std::nullopt;
    }
    if (nesting_depth(text, max_depth) > max_depth) {
        engine::Log::warn("%s nests deeper than its record; not read", what);
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::warn("%s is not a JSON object; not read", what);
        return std::nullopt;
    }
    auto found_kind = json.find("kind");
    if (found_kind == json.end() || *found_kind != kind) {
        engine::Log::warn("%s is not a record of the kind [%s]; not read", what, std::string(kind));
        return std::nullopt;
    }
    auto version = json.find("version");
    // An unsigned version past the int64 range turns negative in the conversion and fails the
    // lower bound.
    if (version == json.end() || !version->is_number_integer() || version->get<int64_t>() < 1 ||
        version->get<int64_t>() > max_version) {
        engine::Log::warn("%s has a format version this build cannot read; not read", what);
        return std::nullopt;
    }
    // Left in, both would end up among the unknown fields of the profile.
    json.erase("kind");
    json.erase("version");
    return json;
}

std::optional<int64_t> SaveCodec::format_version(std::string_view text, int max_depth) {
    if (text.size() > MAX_FILE_BYTES || nesting_depth(text, max_depth) > max_depth)
        return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is no object either.
    if (!json.is_object()) return std::nullopt;
    auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer()) return std::nullopt;
    return version->get<int64_t>();
}

std::string SaveCodec::encode(nlohmann::json fields, std::string_view kind, int version) {
    // Stamped last, so a field of the same name gives way.
    fields["kind"] = kind;
    fields["version"] = version;
    // Texts from the player (sticker ids, seeds) may hold bytes that are not UTF-8; they are
    // written replaced rather than failing the whole save.
    return fields.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace game

#pragma once
// The text form of the save records: one JSON object per file with its record kind and format
// version beside the record's fields. Reading is guarded for files that are truncated, binary
// garbage, enormous or nested without end: such a text is refused before it is parsed into a
// tree, so no file can exhaust the stack or the memory, and the caller falls back.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SaveCodec {
public:
    /// No save file comes near this; a larger one is refused unread.
    static constexpr size_t MAX_FILE_BYTES = 16 << 20;

    /// The record's fields (without kind and version) from a text of `kind`, or nothing (with a log
    /// line naming `what`) when the text is too long, nested deeper than `max_depth`, not JSON, not
    /// an object, of another kind, or of a newer format version than `max_version`.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string_view kind,
                                               int max_version, int max_depth,
                                               std::string_view what);
    /// The format version a text is stamped with, whatever its kind, or nothing when it is not a
    /// JSON object (nested at most `max_depth` deep) with a whole version: what tells a file of
    /// a newer build from a broken one.
    static std::optional<int64_t> format_version(std::string_view text, int max_depth);
    /// The text of a record: its fields with the kind and version stamped in.
    static std::string encode(nlohmann::json fields, std::string_view kind, int version);
    /// How deep arrays and objects nest in a JSON text (0 for a scalar), counted without parsing
    /// and stopping once `limit` is passed.
    static int nesting_depth(std::string_view text, int limit);
};

}  // namespace game

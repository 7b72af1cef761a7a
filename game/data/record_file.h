#pragma once
// Turns one content file into one record. A file that does not parse, is not a JSON object or has
// no id gives no record; every problem found on the way is handed back, naming the field, so the
// loader can log it against the file.

#include "game/data/record_reader.h"

#include "engine/io/files.h"
#include "engine/io/json_document.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The document of a text that holds a JSON object, or nothing (with a note) when it does not.
std::optional<engine::JsonDocument> parse_json_object(std::string_view text,
                                                      std::vector<std::string>& problems);

/// The largest content record: the biggest is a few kilobytes.
inline constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

/// The whole text of a regular file of at most `MAX_RECORD_BYTES`, or nothing (with a note).
std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::vector<std::string>& problems);
/// The same for the file `name` right inside a folder held open.
std::optional<std::string> read_text_file(const engine::Files::OpenFolder& folder,
                                          const std::string& name,
                                          std::vector<std::string>& problems);

template <class Record>
std::shared_ptr<Record> parse_record(std::string_view text, std::vector<std::string>& problems) {
    auto object = parse_json_object(text, problems);
    if (!object) return nullptr;
    auto record = std::make_shared<Record>();
    RecordReader reader(object->root());
    record->read(reader);
    reader.note_unknown_fields();
    problems.insert(problems.end(), reader.problems().begin(), reader.problems().end());
    if constexpr (requires { record->id; }) {
        if (record->id.empty()) {
            problems.emplace_back("field \"id\" is missing or empty; the record is skipped");
            return nullptr;
        }
    }
    return record;
}

/// The record of the text read from the file at `path`, or null (with a note).
template <class Record>
std::shared_ptr<Record> record_of_file(const std::optional<std::string>& text,
                                       const std::filesystem::path& path,
                                       std::vector<std::string>& problems) {
    if (!text) return nullptr;
    auto record = parse_record<Record>(*text, problems);
    if constexpr (requires { record->resource_path; }) {
        if (record) record->resource_path = path.generic_string();
    }
    return record;
}

template <class Record>
std::shared_ptr<Record> load_record(const std::filesystem::path& path,
                                    std::vector<std::string>& problems) {
    return record_of_file<Record>(read_text_file(path, problems), path, problems);
}

}  // namespace game

/*
 * Reads a content file's text and checks that it parses to a JSON object; a failure at either step
 * gives an empty result and one note.
 */
#include "game/data/record_file.h"

#include "engine/io/files.h"

namespace game {

std::optional<engine::JsonDocument> parse_json_object(std::string_view text,
                                                      std::vector<std::string>& problems) {
    auto json = engine::JsonDocument::parse(text);
    if (!json) {
        problems.emplace_back("the file is not valid JSON");
        return std::nullopt;
    }
    // A text such as `[1]` or `7` is valid JSON but has no fields to look up, so it stops here.
    if (!json->root().is_object()) {
        problems.emplace_back("the file holds no JSON object");
        return std::nullopt;
    }
    return json;
}

namespace {

// Both `read_text_file` forms end here, so a refused read is worded the same way whichever was
// used; a text that was read passes through unchanged.
std::optional<std::string> noted(std::optional<std::string> text, const std::string& problem,
                                 std::vector<std::string>& problems) {
    if (!text) problems.push_back("the file is skipped: " + problem);
    return text;
}

}  // namespace

std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::vector<std::string>& problems) {
    std::string problem;
    auto text = engine::Files::read_text(path, MAX_RECORD_BYTES, problem);
    return noted(std::move(text), problem, problems);
}

std::optional<std::string> read_text_file(const engine::Files::OpenFolder& folder,
                                          const std::string& name,
                                          std::vector<std::string>& problems) {
    std::string problem;
    auto text = folder.read_text(name, MAX_RECORD_BYTES, problem);
    return noted(std::move(text), problem, problems);
}

}  // namespace game

#include "game/data/record_file.h"

#include <fstream>
#include <sstream>

namespace game {

std::optional<nlohmann::json> parse_json_object(std::string_view text,
                                                std::vector<std::string>& problems) {
    auto json =
        nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        problems.emplace_back("the file is not valid JSON");
        return std::nullopt;
    }
    if (!json.is_object()) {
        problems.emplace_back("the file holds no JSON object");
        return std::nullopt;
    }
    return json;
}

std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.emplace_back("the file cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace game

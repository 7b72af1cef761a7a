#pragma once
// A throw-away data folder for tests: records are written as files, the folder is removed at
// the end of the test.

#include "engine/core/log.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace game::testing_support {

class ContentFolder {
public:
    ContentFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("cuebound_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(path);
    }
    ~ContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    /// Writes `text` as <folder>/<name>.json.
    void write(const std::string& folder, const std::string& name, const std::string& text) {
        std::filesystem::create_directories(path / folder);
        std::ofstream(path / folder / (name + ".json")) << text;
    }

    std::filesystem::path path;
};

/// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Log::set_output_sink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::reset_output_sink(); }
    bool any_contains(const std::string& a, const std::string& b = "") const {
        for (const auto& line : lines)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

}  // namespace game::testing_support

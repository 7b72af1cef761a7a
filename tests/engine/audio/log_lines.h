#pragma once
// Collects the lines logged while it lives, for tests that check what was reported.

#include <string>
#include <vector>

#include "engine/core/log.h"

struct LogLines {
    LogLines() {
        engine::Log::set_output_sink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { engine::Log::reset_output_sink(); }

    bool any_contains(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

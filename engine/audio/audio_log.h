#pragma once
// Until the engine logger exists, the audio layer reports to standard error through this one door.

#include <fmt/printf.h>

#include <cstdio>

namespace engine {

template <typename... Args>
void audio_log_error(const char* format, const Args&... args) {
    std::fputs(("[ERROR] " + fmt::sprintf(format, args...) + "\n").c_str(), stderr);
}

template <typename... Args>
void audio_log_info(const char* format, const Args&... args) {
    std::fputs(("[INFO] " + fmt::sprintf(format, args...) + "\n").c_str(), stderr);
}

}  // namespace engine

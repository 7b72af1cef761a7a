#pragma once
// Copies the platform's log file into the developer console as it grows, every 0.4 s: the
// lines a phone build writes where no terminal shows them. A file that shrank is a new log, read
// again from its start; a line still without its line feed waits for it. Lines go to the console
// only (not echoed to the standard output), brackets written so that they show as they are.

#include "engine/core/object.h"
#include "engine/core/scene_tree.h"
#include "engine/services/developer_console.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace game {

class LogTail : public engine::Object {
public:
    static constexpr double TICK_TIME = 0.4;

    /// Starts ticking on the current tree; an empty path stays idle.
    LogTail(engine::DeveloperConsole& console, std::filesystem::path path);

    /// One tick: whatever the file gained since the last one.
    void tick();

private:
    void _schedule();

    engine::DeveloperConsole& console_;
    std::filesystem::path path_;
    uint64_t copied_ = 0;
    std::string pending_;
};

}  // namespace game

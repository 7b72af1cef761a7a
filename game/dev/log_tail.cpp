/*
 * Polls a file's size and hands the bytes added since the last poll to the console, one complete
 * line at a time. copied_ counts the bytes already read and pending_ holds the text after the last
 * line feed. Each timer does one tick and then sets the next timer.
 */
#include "game/dev/log_tail.h"

#include <fstream>
#include <system_error>

namespace game {

LogTail::LogTail(engine::DeveloperConsole& console, std::filesystem::path path)
    : console_(console), path_(std::move(path)) {
    _schedule();
}

void LogTail::_schedule() {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return;
    // Unpausable: the console is read while a popup pauses the game.
    tree->create_timer(TICK_TIME, /*pausable=*/false)->timeout.connect(this, [this] {
        tick();
        _schedule();
    });
}

void LogTail::tick() {
    if (path_.empty() || !console_.is_enabled()) return;
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path_, error);
    if (error) return;
    if (size < copied_) copied_ = 0;  // a new log was started
    if (size == copied_) return;
    std::ifstream file(path_, std::ios::binary);
    if (!file) return;
    file.seekg(static_cast<std::streamoff>(copied_));
    std::string grown(size - copied_, '\0');
    file.read(grown.data(), static_cast<std::streamsize>(grown.size()));
    // A read can come up short, so only the bytes received are counted and the rest is left for
    // the next tick.
    grown.resize(static_cast<size_t>(file.gcount()));
    copied_ += grown.size();
    pending_ += grown;
    size_t start = 0;
    for (size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = pending_.substr(start, end - start);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string shown;
        for (char c : line) shown += c == '[' ? std::string("[lb]") : std::string(1, c);
        console_.print_plain(shown);
    }
    // Drops the finished lines: "a\nb" prints a and leaves b.
    pending_.erase(0, start);
}

}  // namespace game

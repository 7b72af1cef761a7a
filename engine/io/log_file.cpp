/*
 * Keeps the log on disk. `open` makes the folder, moves the older files up by one number, opens a
 * fresh file and registers a sink through which `Log` hands its records to `write`. The sink holds
 * a bare pointer to the object, so logging to disk lasts only as long as the owner keeps what
 * `open` returned.
 */
#include "engine/io/log_file.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

namespace {

std::filesystem::path numbered(const std::filesystem::path& folder, const std::string& name,
                               int n) {
    return folder / (n == 0 ? name + ".log" : fmt::format("{}.{}.log", name, n));
}

/// The oldest kept file goes, each other moves one number up, and the current name is free.
void rotate(const std::filesystem::path& folder, const std::string& name) {
    // Gaps are normal: on a first start none of these files exist, and a failed move should not
    // keep the new log from opening.
    std::error_code ignored;
    std::filesystem::remove(numbered(folder, name, LogFile::KEPT_FILES), ignored);
    // Runs from the highest number down so that no move lands on a file still waiting for its own:
    // with 4 kept, 3 becomes 4, 2 becomes 3, and last the current file becomes 1.
    for (int n = LogFile::KEPT_FILES - 1; n >= 0; --n)
        std::filesystem::rename(numbered(folder, name, n), numbered(folder, name, n + 1), ignored);
}

}  // namespace

std::unique_ptr<LogFile> LogFile::open(const std::filesystem::path& folder,
                                       const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::warn("No log file: the folder [%s] cannot be made (%s)", folder.string(),
                  error.message());
        return nullptr;
    }
    rotate(folder, name);
    std::filesystem::path path = numbered(folder, name, 0);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        Log::warn("No log file: [%s] cannot be written", path.string());
        return nullptr;
    }
    std::unique_ptr<LogFile> log(new LogFile(std::move(path), file));
    Log::set_file_sink([raw = log.get()](const Log::Record& record) { raw->write(record); });
    return log;
}

LogFile::LogFile(std::filesystem::path path, std::FILE* file)
    : path_(std::move(path)), file_(file) {}

LogFile::~LogFile() {
    // The sink goes first, because it would otherwise write through a dead object to a closed
    // file.
    Log::set_file_sink(nullptr);
    std::fclose(file_);
}

void LogFile::write(const Log::Record& record) {
    const char* prefix = record.level == Log::Level::ERROR  ? "ERROR: "
                         : record.level == Log::Level::WARN ? "WARNING: "
                                                            : "";
    std::string line = fmt::format("{}{}\n", prefix, record.text);
    if (*prefix) line += fmt::format("   at: {}\n", record.caller);
    std::fwrite(line.data(), 1, line.size(), file_);
    if (*prefix) std::fflush(file_);
}

}  // namespace engine

#pragma once
// The log the game keeps on disk, in the user folder's "logs" folder: what the platform output
// prints (at or above the log's minimum level), one line each, warnings and errors in the form
// a bug report reads back:
//
//   WARNING: Unknown ball id [7-BALL]!
//      at: ball_database.cpp:212
//
// Each start begins a fresh file; the files of the last few starts are kept beside it, the
// newest as "<name>.1.log". Warnings and errors reach the disk at once, so a crash keeps them.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace engine {

class LogFile {
public:
    /// How many earlier files stay beside the current one.
    static constexpr int KEPT_FILES = 4;

    /// Opens "<folder>/<name>.log" and makes it the log's file sink. Null, with a line on the
    /// output, when the folder cannot be made or the file not written: the game plays on
    /// without one.
    static std::unique_ptr<LogFile> open(const std::filesystem::path& folder,
                                         const std::string& name);
    /// Leaves the log's file sink and closes the file, everything written.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    LogFile(std::filesystem::path path, std::FILE* file);
    void write(const Log::Record& record);

    std::filesystem::path path_;
    std::FILE* file_;
};

}  // namespace engine

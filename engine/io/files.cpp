#include "engine/io/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/log.h"

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<Files::WriteStep> g_fail_at;
std::atomic<unsigned> g_temp_counter{0};

bool _should_fail(Files::WriteStep step) {
    if (!g_fail_at || *g_fail_at != step) return false;
    errno = EIO;
    return true;
}

// A temporary name beside the target that no other writer in this or another process picks.
fs::path _temp_path_for(const fs::path& target) {
    std::string name = "." + target.filename().string() + ".tmp" + std::to_string(::getpid()) +
                       "_" + std::to_string(g_temp_counter.fetch_add(1));
    return target.parent_path() / name;
}

bool _write_all(int fd, ByteView data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here cannot undo the rename, so it
// does not fail the write.
void _sync_folder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<Bytes> Files::read(const Path& path) {
    std::string ignored;
    return read(path, std::numeric_limits<std::size_t>::max(), ignored);
}

std::optional<std::string> Files::read_text(const Path& path) {
    std::string ignored;
    return read_text(path, std::numeric_limits<std::size_t>::max(), ignored);
}

std::optional<Bytes> Files::read(const Path& path, std::size_t max_bytes, std::string& problem) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = fs::exists(path, ec) ? "it is not a regular file" : "it does not exist";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it cannot be opened";
        return std::nullopt;
    }
    Bytes data;
    char buffer[1 << 14];
    // The limit holds while reading too: the file may grow after its size was looked at.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        data.insert(data.end(), buffer, buffer + in.gcount());
        if (data.size() > max_bytes) {
            problem = fmt::format("it is larger than {} bytes", max_bytes);
            return std::nullopt;
        }
    }
    if (in.bad()) {
        problem = "it cannot be read";
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> Files::read_text(const Path& path, std::size_t max_bytes,
                                            std::string& problem) {
    auto data = read(path, max_bytes, problem);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

bool Files::write_atomic(const Path& path, ByteView data) {
    if (path.filename().empty()) return false;
    fs::path temp = _temp_path_for(path);
    int fd = _should_fail(WriteStep::OPEN)
                 ? -1
                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("Cannot create [%s] to save [%s]: %s", temp.string(), path.string(),
                   std::strerror(errno));
        return false;
    }

    bool ok = !_should_fail(WriteStep::WRITE) && _write_all(fd, data);
    ok = ok && !_should_fail(WriteStep::SYNC) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && !_should_fail(WriteStep::RENAME) && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        int error = errno;
        ::unlink(temp.c_str());
        Log::error("Saving [%s] failed, the old file is kept: %s", path.string(),
                   std::strerror(error));
        return false;
    }
    _sync_folder(path.parent_path());
    return true;
}

bool Files::write_atomic(const Path& path, std::string_view text) {
    return write_atomic(path, as_bytes(text));
}

int Files::remove_leftover_temporaries(const Path& folder) {
    int removed = 0;
    for (const std::string& name : list(folder, Listing::FILES)) {
        // "." + target + ".tmp" + pid + "_" + counter, as `_temp_path_for` names them.
        size_t tmp = name.rfind(".tmp");
        size_t underscore = name.rfind('_');
        if (name.front() != '.' || tmp == std::string::npos || underscore == std::string::npos ||
            underscore < tmp)
            continue;
        std::string pid_text = name.substr(tmp + 4, underscore - tmp - 4);
        pid_t pid = 0;
        auto [end, error] =
            std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
        if (error != std::errc() || end != pid_text.data() + pid_text.size()) continue;
        bool running = pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
        if (!running && remove(folder / name)) ++removed;
    }
    return removed;
}

bool Files::copy(const Path& from, const Path& to) {
    auto data = read(from);
    return data && write_atomic(to, *data);
}

bool Files::remove(const Path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::vector<std::string> Files::list(const Path& folder, Listing which) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    // Stepping with an error code: the range-for form throws when a step fails.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const fs::directory_entry& entry = *it;
        std::error_code type_ec;
        bool folder_entry = entry.is_directory(type_ec);
        if (which == Listing::FILES && (folder_entry || !entry.is_regular_file(type_ec))) continue;
        if (which == Listing::FOLDERS && !folder_entry) continue;
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::uintmax_t> Files::size(const Path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto bytes = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return bytes;
}

bool Files::make_folder(const Path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (fs::is_directory(path, ec)) return true;
    Log::error("Cannot create the folder [%s]", path.string());
    return false;
}

bool Files::exists(const Path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::is_folder(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void Files::fail_writes_at_for_tests(std::optional<WriteStep> step) {
    g_fail_at = step;
}

}  // namespace engine

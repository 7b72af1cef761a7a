#include "engine/io/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/log.h"

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::optional<Files::WriteStep> g_fail_at;
std::atomic<unsigned> g_temp_counter{0};

bool _should_fail(std::optional<Files::WriteStep> fail_at, Files::WriteStep step) {
    if (!fail_at || *fail_at != step) return false;
    errno = EIO;
    return true;
}

// A temporary name beside the target that no other writer in this or another process picks.
fs::path _temp_path_for(const fs::path& target) {
    return target.parent_path() / fmt::format(".{}.tmp{}_{}", target.filename().string(),
                                              ::getpid(), g_temp_counter.fetch_add(1));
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

// What a path that is not a regular file is, in the words of a log line.
std::string _kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISBLK(mode) || S_ISCHR(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

// The whole of a regular file of at most `max_bytes` into `data` (bytes or text), with the
// system's own calls: the game reads hundreds of small content files as it starts, and a
// stream's set-up, or a second look at the file, costs more than such a file's bytes.
// `path` is taken from the folder open as `folder` (AT_FDCWD: the working folder).
template <class Buffer>
bool _read_file(int folder, const char* path, std::size_t max_bytes, Buffer& data,
                std::string& problem) {
    // One look tells what the path is and how large: a link to a device or a pipe would never
    // end, a huge file would fill memory.
    struct stat info {};
    if (::fstatat(folder, path, &info, 0) != 0) {
        problem = "it does not exist";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file but " + _kind_of(info.st_mode);
        return false;
    }
    int fd = ::openat(folder, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = "it cannot be opened";
        return false;
    }
    // Room for a byte past the size looked at: a read that brings the file to that size and
    // leaves the byte unfilled has met its end. The limit holds while reading too: the file
    // may grow after its size was looked at.
    const auto size = static_cast<std::size_t>(info.st_size);
    data.resize(std::min(size, max_bytes) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == data.size()) data.resize(std::min(max_bytes, data.size() * 2) + 1);
        ssize_t n = ::read(fd, data.data() + have, data.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            problem = "it cannot be read";
            return false;
        }
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
        if (have > max_bytes) {
            ::close(fd);
            problem = fmt::format("it is larger than {} bytes", max_bytes);
            return false;
        }
        if (have == size && have < data.size()) break;
    }
    ::close(fd);
    data.resize(have);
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

// The first half of an atomic write: the bytes in a temporary beside the target, on their way to
// the disk. Its file stays open for `_finish_write`.
struct Temporary {
    fs::path target;
    fs::path path;
    int fd = -1;
    std::string problem;  // set: the write failed, the old file stays whole
};

Temporary _start_write(const fs::path& path, ByteView data,
                       std::optional<Files::WriteStep> fail_at) {
    Temporary temporary{path, {}, -1, {}};
    if (path.filename().empty()) {
        temporary.problem = fmt::format("Cannot save [{}]: no file name", path.string());
        return temporary;
    }
    temporary.path = _temp_path_for(path);
    temporary.fd =
        _should_fail(fail_at, Files::WriteStep::OPEN)
            ? -1
            : ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (temporary.fd < 0) {
        temporary.problem =
            fmt::format("Cannot create [{}] to save [{}]: {}", temporary.path.string(),
                        path.string(), std::strerror(errno));
        return temporary;
    }
    if (_should_fail(fail_at, Files::WriteStep::WRITE) || !_write_all(temporary.fd, data)) {
        temporary.problem = fmt::format("Saving [{}] failed, the old file is kept: {}",
                                        path.string(), std::strerror(errno));
        ::close(temporary.fd);
        ::unlink(temporary.path.c_str());
        temporary.fd = -1;
        return temporary;
    }
    // The disk starts taking the bytes now: when several files are written together, the sync
    // of the first commits them all, and the syncs of the others find little left to do.
#ifdef SYNC_FILE_RANGE_WRITE  // Linux and Android; elsewhere each sync sends its own file
    ::sync_file_range(temporary.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    return temporary;
}

// The second half: the bytes made durable, then the temporary renamed over the target. What
// went wrong, or nothing.
std::string _finish_write(Temporary& temporary, std::optional<Files::WriteStep> fail_at) {
    if (!temporary.problem.empty()) return temporary.problem;
    bool ok = !_should_fail(fail_at, Files::WriteStep::SYNC) && ::fsync(temporary.fd) == 0;
    ok = ::close(temporary.fd) == 0 && ok;
    temporary.fd = -1;
    ok = ok && !_should_fail(fail_at, Files::WriteStep::RENAME) &&
         std::rename(temporary.path.c_str(), temporary.target.c_str()) == 0;
    if (!ok) {
        int error = errno;
        ::unlink(temporary.path.c_str());
        return fmt::format("Saving [{}] failed, the old file is kept: {}",
                           temporary.target.string(), std::strerror(error));
    }
    return {};
}

// The atomic write itself; what went wrong, or nothing. It logs nothing: the writer thread
// writes this way too, and the log is the main thread's.
std::string _write_atomic(const fs::path& path, ByteView data,
                          std::optional<Files::WriteStep> fail_at) {
    Temporary temporary = _start_write(path, data, fail_at);
    std::string problem = _finish_write(temporary, fail_at);
    if (problem.empty()) _sync_folder(path.parent_path());
    return problem;
}

/// The thread behind `write_atomic_soon`, started by the first such write. Its writes run one
/// at a time in the order asked (a file asked again before its turn is written once, in the
/// newer turn); what failed waits for the main thread to log and collect it.
///
/// Each sync costs the disk a flush of several milliseconds whatever the file's size, and a
/// game played faster than real time asks for a save every few frames: after each batch of
/// writes the writer rests a little, so the saves asked meanwhile land once, in one batch. A
/// wait for the writes (every way out of the game makes one) ends the rest at once.
class Writer {
public:
    /// Short enough that a crash right after a save loses at most a moment of play.
    static constexpr std::chrono::milliseconds REST{250};

    struct Job {
        fs::path path;
        std::string text;
        std::optional<Files::WriteStep> fail_at;  // as the tests had set it when asked
    };

    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        work_.notify_one();
        if (thread_.joinable()) thread_.join();  // the writes asked before the exit still land
    }

    void add(Job job) {
        {
            std::lock_guard lock(mutex_);
            // A write of the file still waiting its turn would only be written over: it gives
            // way, so a slow disk never holds more than one write of a file.
            auto old = std::find_if(jobs_.begin(), jobs_.end(),
                                    [&](const Job& waiting) { return waiting.path == job.path; });
            if (old != jobs_.end()) {
                jobs_.erase(old);
                --pending_;
            }
            jobs_.push_back(std::move(job));
            ++pending_;
            if (!thread_.joinable()) thread_ = std::thread([this] { _run(); });
        }
        work_.notify_one();
    }

    /// Once every write asked so far is done (with `path`, those of that file or of a file
    /// right inside that folder): the problems not yet told.
    std::vector<std::string> wait(const fs::path* path = nullptr) {
        if (pending_.load() == 0 && !has_problems_.load()) return {};
        auto touches = [path](const fs::path& written) {
            return written == *path || written.parent_path() == *path;
        };
        auto done = [&] {
            if (pending_.load() == 0) return true;
            if (!path || std::any_of(running_.begin(), running_.end(), touches)) return false;
            return std::none_of(jobs_.begin(), jobs_.end(),
                                [&](const Job& job) { return touches(job.path); });
        };
        std::unique_lock lock(mutex_);
        // Only a caller that has to wait ends the rest: a read of an unrelated file does not.
        if (!done()) {
            ++waiters_;
            work_.notify_one();
            done_.wait(lock, done);
            --waiters_;
        }
        has_problems_ = false;
        return std::exchange(problems_, {});
    }

    std::vector<fs::path> take_failed() {
        std::lock_guard lock(mutex_);
        return std::exchange(failed_, {});
    }

private:
    void _run() {
        std::unique_lock lock(mutex_);
        // The writes waiting for one folder go as one batch: each file's bytes are on their way
        // to the disk before the first is synced, the files are renamed in the order asked, and
        // one sync of the folder then makes every rename of the batch durable. The batch's
        // folder is synced before the writer rests, and so before a wait for its writes ends.
        for (;;) {
            work_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            work_.wait_until(lock, rest_until_, [this] { return stopping_ || waiters_ > 0; });
            const fs::path folder = jobs_.front().path.parent_path();
            std::vector<Job> batch;
            while (!jobs_.empty() && jobs_.front().path.parent_path() == folder) {
                batch.push_back(std::move(jobs_.front()));
                jobs_.pop_front();
                running_.push_back(batch.back().path);
            }
            lock.unlock();
            std::vector<Temporary> temporaries;
            for (const Job& job : batch)
                temporaries.push_back(_start_write(job.path, as_bytes(job.text), job.fail_at));
            std::vector<std::string> problems;
            bool renamed = false;
            for (size_t i = 0; i < batch.size(); ++i) {
                problems.push_back(_finish_write(temporaries[i], batch[i].fail_at));
                renamed = renamed || problems.back().empty();
            }
            if (renamed) _sync_folder(folder);
            lock.lock();
            running_.clear();
            for (size_t i = 0; i < batch.size(); ++i) {
                if (!problems[i].empty()) {
                    problems_.push_back(std::move(problems[i]));
                    failed_.push_back(batch[i].path);
                    has_problems_ = true;
                }
                --pending_;
            }
            if (jobs_.empty()) rest_until_ = std::chrono::steady_clock::now() + REST;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::deque<Job> jobs_;
    std::vector<fs::path> running_;  // the files being written now
    std::atomic<int> pending_{0};    // asked and not yet done, so an idle wait takes no lock
    std::atomic<bool> has_problems_{false};
    std::vector<std::string> problems_;
    std::vector<fs::path> failed_;
    bool stopping_ = false;
    int waiters_ = 0;  // callers waiting for writes, which end the writer's rest
    std::chrono::steady_clock::time_point rest_until_;
    std::thread thread_;
};

Writer& writer() {
    static Writer instance;
    return instance;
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
    wait_for_writes(&path);
    Bytes data;
    if (!_read_file(AT_FDCWD, path.c_str(), max_bytes, data, problem)) return std::nullopt;
    return data;
}

std::optional<std::string> Files::read_text(const Path& path, std::size_t max_bytes,
                                            std::string& problem) {
    wait_for_writes(&path);
    std::string text;
    if (!_read_file(AT_FDCWD, path.c_str(), max_bytes, text, problem)) return std::nullopt;
    return text;
}

Files::OpenFolder::OpenFolder(Path path)
    : path_(std::move(path)), fd_(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

Files::OpenFolder::~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> Files::OpenFolder::read_text(const std::string& name,
                                                        std::size_t max_bytes,
                                                        std::string& problem) const {
    const Path file = path_ / name;
    if (fd_ < 0 || name.find('/') != std::string::npos)
        return Files::read_text(file, max_bytes, problem);
    wait_for_writes(&file);
    std::string text;
    if (!_read_file(fd_, name.c_str(), max_bytes, text, problem)) return std::nullopt;
    return text;
}

bool Files::write_atomic(const Path& path, ByteView data) {
    wait_for_writes();
    std::string problem = _write_atomic(path, data, g_fail_at);
    if (!problem.empty()) Log::error("%s", problem);
    return problem.empty();
}

void Files::write_atomic_soon(const Path& path, std::string text) {
    writer().add({path, std::move(text), g_fail_at});
}

std::vector<Files::Path> Files::settle() {
    wait_for_writes();
    return writer().take_failed();
}

void Files::wait_for_writes(const Path* path) {
    for (const std::string& problem : writer().wait(path)) Log::error("%s", problem);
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
    wait_for_writes(&path);
    std::error_code ec;
    return fs::remove(path, ec);
}

std::optional<Files::Path> Files::move_aside(const Path& path, std::string_view tag) {
    wait_for_writes(&path);
    // Each candidate is tried by a rename that refuses to replace, so no copy set aside before,
    // by this process or another, is ever lost.
    for (int n = 1; n <= MAX_ASIDE; ++n) {
        Path aside = path.parent_path() / fmt::format("{}.{}-{}", path.filename().string(), tag, n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            _sync_folder(path.parent_path());
            return aside;
        }
        if (errno != EEXIST) {
            Log::error("Could not move [%s] aside: %s", path.string(), std::strerror(errno));
            return std::nullopt;
        }
    }
    Log::error("Could not move [%s] aside: %d copies are there already", path.string(), MAX_ASIDE);
    return std::nullopt;
}

std::vector<std::string> Files::list(const Path& folder, Listing which) {
    wait_for_writes(&folder);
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
    wait_for_writes(&path);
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
    wait_for_writes(&path);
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

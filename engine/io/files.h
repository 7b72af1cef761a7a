#pragma once
// File operations for saves, settings and developer files. Every call reports failure by its
// return value and never throws; folder listings are sorted so content loads in one order.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/bytes.h"

namespace engine {

class Files {
public:
    using Path = std::filesystem::path;

    /// Which entries `list` returns.
    enum class Listing { ALL, FILES, FOLDERS };

    /// The steps of an atomic write, for failure injection in tests.
    enum class WriteStep { OPEN, WRITE, SYNC, RENAME };

    /// The whole file, or nothing when it is missing or unreadable.
    static std::optional<Bytes> read(const Path& path);
    static std::optional<std::string> read_text(const Path& path);
    /// The whole of a regular file of at most `max_bytes`, or nothing with the reason in
    /// `problem`: a link to a device or a pipe would never end, a huge file would fill memory.
    static std::optional<Bytes> read(const Path& path, std::size_t max_bytes, std::string& problem);
    static std::optional<std::string> read_text(const Path& path, std::size_t max_bytes,
                                                std::string& problem);

    /// A folder held open, whose files read by name without the walk of the folder's whole path
    /// for each: a start reads hundreds of small content files from a few folders.
    class OpenFolder {
    public:
        explicit OpenFolder(Path path);
        ~OpenFolder();
        OpenFolder(const OpenFolder&) = delete;
        OpenFolder& operator=(const OpenFolder&) = delete;

        const Path& path() const { return path_; }
        /// As `Files::read_text` of the file `name` right inside the folder.
        std::optional<std::string> read_text(const std::string& name, std::size_t max_bytes,
                                             std::string& problem) const;

    private:
        Path path_;
        int fd_ = -1;  // -1: the folder did not open, and its files read by their whole paths
    };

    /// Replaces the file so that a reader sees either the old content or the new one, never a mix:
    /// the bytes go to a temporary file in the same folder, are flushed to the disk, then renamed
    /// over the target. On any failure the old file stays whole and the temporary is removed.
    static bool write_atomic(const Path& path, ByteView data);
    static bool write_atomic(const Path& path, std::string_view text);
    /// As `write_atomic`, on a thread of its own, so the caller does not wait for the disk.
    /// These writes land in the order asked, but a write of a file asked again before the disk
    /// took it gives way to the newer one, which lands in its own turn; writes asked within a
    /// quarter of a second of the last batch wait for its end, so a burst of saves lands once
    /// (a call that waits for them writes them at once). A call about a file or
    /// folder here (but `make_folder` and `is_folder`) first waits for those asked before it of
    /// that file or of the files right inside that folder: what it reads, they have written;
    /// `write_atomic` and `settle` wait for all of them. A failure is logged by the next call that
    /// waits.
    static void write_atomic_soon(const Path& path, std::string text);
    /// Waits for the writes asked so far: the files whose `write_atomic_soon` failed since the
    /// last settle.
    static std::vector<Path> settle();

    /// Deletes the temporaries of atomic writes that a killed process left in `folder` (those of
    /// processes still running stay); how many went.
    static int remove_leftover_temporaries(const Path& folder);
    /// Copies a file over `to` (atomically, as `write_atomic`).
    static bool copy(const Path& from, const Path& to);
    /// How many copies of one file `move_aside` keeps.
    static constexpr int MAX_ASIDE = 1000;
    /// Renames a file (or whatever the path names) to "<name>.<tag>-<n>" beside it, with the
    /// first n from 1 that names nothing yet; the new path, or nothing (logged) when it could not
    /// be moved.
    static std::optional<Path> move_aside(const Path& path, std::string_view tag);
    /// Deletes a file or an empty folder; false when nothing was deleted.
    static bool remove(const Path& path);
    /// The names (not paths) in a folder, sorted by bytes; empty when it cannot be read.
    static std::vector<std::string> list(const Path& folder, Listing which = Listing::ALL);
    /// The size in bytes of a regular file, or nothing.
    static std::optional<std::uintmax_t> size(const Path& path);
    /// Creates the folder and every missing parent; true when it exists afterwards.
    static bool make_folder(const Path& path);
    static bool exists(const Path& path);
    static bool is_folder(const Path& path);

    /// Makes every following atomic write fail at `step`; nothing restores normal writing.
    static void fail_writes_at_for_tests(std::optional<WriteStep> step);

private:
    /// Waits for every write asked, or for those of `path` (see `write_atomic_soon`).
    static void wait_for_writes(const Path* path = nullptr);
};

}  // namespace engine

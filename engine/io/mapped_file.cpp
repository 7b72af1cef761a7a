/*
 * Maps a whole file read-only and hands it out as a shared object whose destructor unmaps it, so
 * the bytes behind `data` stay valid only while some owner remains.
 */
#include "engine/io/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::warn("Cannot open [%s]: %s", path, std::strerror(errno));
        return nullptr;
    }
    struct stat info {};
    // Keeps this value for an empty file, which `mmap` would refuse, so both cases end in the one
    // check below.
    void* data = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved before `close`, which may overwrite `errno`.
    int error = errno;
    ::close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED) {
        Log::warn("Cannot map [%s]: %s", path, info.st_size > 0 ? std::strerror(error) : "empty");
        return nullptr;
    }
    return std::shared_ptr<const MappedFile>(
        new MappedFile(data, static_cast<size_t>(info.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(data_, size_);
}

}  // namespace engine

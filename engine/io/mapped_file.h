#pragma once
// A file mapped read-only into memory: its bytes come from the disk as they are touched, with
// no call to the system for each read. For large files read in many small pieces (fonts).

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class MappedFile {
public:
    /// The whole file, or null (with a log line) when it cannot be opened or mapped.
    static std::shared_ptr<const MappedFile> open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    MappedFile(void* data, size_t size) : data_(data), size_(size) {}
    void* data_;
    size_t size_;
};

}  // namespace engine

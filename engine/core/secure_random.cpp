/*
 * Fills a caller's buffer by trying the kernel call first, then the device file, and reports
 * failure only when both fall short.
 */
#include "engine/core/secure_random.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "engine/core/log.h"

#if defined(__linux__)
#include <sys/random.h>
#endif

namespace engine {

namespace {

bool _read_getrandom(std::span<uint8_t> out) {
#if defined(__linux__)
    size_t filled = 0;
    while (filled < out.size()) {
        // May deliver fewer bytes than asked, so each pass requests only the remainder: after 256
        // of 300, the next asks for 44.
        ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
#else
    (void)out;
    return false;
#endif
}

bool _read_urandom(std::span<uint8_t> out) {
    FILE* file = std::fopen("/dev/urandom", "rb");
    if (!file) return false;
    size_t got = std::fread(out.data(), 1, out.size(), file);
    std::fclose(file);
    return got == out.size();
}

}  // namespace

bool secure_random_bytes(std::span<uint8_t> out) {
    if (out.empty()) return true;
    // The fallback rewrites the buffer from its start, so a partial first attempt doesn't matter.
    if (_read_getrandom(out) || _read_urandom(out)) return true;
    // Either attempt may have left some bytes behind.
    std::fill(out.begin(), out.end(), uint8_t{0});
    Log::error("The secure random source could not be read");
    return false;
}

}  // namespace engine

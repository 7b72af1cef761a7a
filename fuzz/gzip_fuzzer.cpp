// Any bytes inflated as gzip under a limit; any bytes must survive compression unchanged.

#include "engine/io/gzip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr size_t OUTPUT_LIMIT = 1 << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto out = engine::Gzip::decompress({data, size}, OUTPUT_LIMIT)) {
        if (out->size() > OUTPUT_LIMIT) std::abort();
    }
    auto packed = engine::Gzip::compress({data, size});
    if (!packed) std::abort();
    auto unpacked = engine::Gzip::decompress(*packed, size);
    if (!unpacked || !std::equal(unpacked->begin(), unpacked->end(), data, data + size))
        std::abort();
    return 0;
}

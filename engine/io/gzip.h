#pragma once
// gzip (RFC 1952) through zlib, for share codes and cloud blobs. Decompression takes an output
// limit so that a small hostile input cannot expand into gigabytes.

#include <cstddef>
#include <optional>

#include "engine/io/bytes.h"

namespace engine {

class Gzip {
public:
    /// The gzip stream of `data`; nothing only when zlib itself fails.
    static std::optional<Bytes> compress(ByteView data);
    /// The original bytes, or nothing when the input is not one whole gzip stream (bad header,
    /// corrupt data, wrong checksum, truncation, trailing bytes) or would expand past
    /// `max_output` bytes.
    static std::optional<Bytes> decompress(ByteView data, std::size_t max_output);
};

}  // namespace engine

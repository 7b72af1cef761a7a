#include "engine/io/gzip.h"

#include <zlib.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

// Window bits that make zlib write and read the gzip wrapper rather than the zlib one.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK = 1 << 14;

}  // namespace

std::optional<Bytes> Gzip::compress(ByteView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    Bytes out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<Bytes> Gzip::decompress(ByteView data, std::size_t max_output) {
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());

    Bytes out;
    int result = Z_OK;
    while (result == Z_OK) {
        // One byte past the limit is room enough to notice the stream going over it.
        std::size_t room = std::min(CHUNK, max_output + 1 - out.size());
        std::size_t used = out.size();
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + (room - stream.avail_out));
        if (out.size() > max_output) result = Z_BUF_ERROR;
        // No progress with input left means the stream is truncated.
        if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_out != 0)) break;
    }
    bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (out.size() > max_output) {
        Log::warn("gzip data expands past its limit of %d bytes; refused", max_output);
        return std::nullopt;
    }
    if (!whole) {
        Log::warn("gzip data is damaged or incomplete; refused");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine

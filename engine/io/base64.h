#pragma once
// Base64 of RFC 4648: the standard alphabet with "=" padding. Decoding is strict, so a code
// mangled in the clipboard is refused rather than read as different bytes.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/bytes.h"

namespace engine {

class Base64 {
public:
    static std::string encode(ByteView data);
    /// The bytes, or nothing for any character outside the alphabet (white space included), a
    /// length that is not a multiple of 4, misplaced padding or non-zero bits in the last
    /// character before the padding.
    static std::optional<Bytes> decode(std::string_view text);
};

}  // namespace engine

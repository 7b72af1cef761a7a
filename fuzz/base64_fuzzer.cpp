// Any text decoded as base64; what decodes must encode back to the same text.

#include "engine/io/base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = engine::Base64::decode(text)) {
        if (engine::Base64::encode(*bytes) != text) std::abort();
    }
    auto round_trip = engine::Base64::decode(engine::Base64::encode({data, size}));
    if (!round_trip || !std::equal(round_trip->begin(), round_trip->end(), data, data + size))
        std::abort();
    return 0;
}

// Any bytes read as JSON both by our content reader and by nlohmann's strict parser: they take
// and refuse the same texts, and read the same values of the same types.

#include "engine/io/json_document.h"
#include "tests/engine/io/json_as_nlohmann.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto mine = engine::JsonDocument::parse(text);
    auto theirs = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (mine.has_value() == theirs.is_discarded()) std::abort();
    if (mine && engine::testing_support::as_nlohmann(mine->root()).dump() != theirs.dump())
        std::abort();
    return 0;
}

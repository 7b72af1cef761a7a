// Any bytes read as a translation file: entries and problems, never a crash.

#include "engine/i18n/po_parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PoParser::parse({reinterpret_cast<const char*>(data), size});
    return 0;
}

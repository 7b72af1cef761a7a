// Any bytes read as label markup; escaped text (valid UTF-8, as every text the game shows) must
// come back as exactly the text it was.

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view markup(reinterpret_cast<const char*>(data), size);
    engine::parse_rich_text(markup);
    engine::strip_rich_text(markup);
    bool valid_utf8 = engine::utf8_encode(engine::utf8_decode(markup)) == markup;
    if (valid_utf8 && engine::strip_rich_text(engine::escape_rich_text(markup)) != markup)
        std::abort();
    return 0;
}

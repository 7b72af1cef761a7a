// Any bytes read as a profile file and as a cloud blob: refused or read, never a crash, and what
// is read writes back to a text that reads again the same.

#include "engine/core/log.h"
#include "game/data/save_data.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Every rejected input logs why; millions of lines would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::set_min_level(engine::Log::Level::NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::SaveData::decode(text, game::SaveReader::Mode::REFUSE, "blob");
    if (std::optional<game::SaveData> save =
            game::SaveData::decode(text, game::SaveReader::Mode::CLAMP, "profile")) {
        std::string written = save->encode();
        std::optional<game::SaveData> again =
            game::SaveData::decode(written, game::SaveReader::Mode::CLAMP, "again");
        if (!again || again->encode() != written) std::abort();
    }
    return 0;
}

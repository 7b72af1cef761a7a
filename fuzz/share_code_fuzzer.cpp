// Any text as a pasted run share code: refused or read, never a crash, a hang or a large
// allocation, and a run read from it is one that encodes to a code that reads again the same.

#include "engine/core/log.h"
#include "game/saves/share_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

game::BallResourcePtr known_item(const std::string& id) {
    static const game::BallResourcePtr ball = [] {
        auto record = std::make_shared<game::BallResource>();
        record->id = "1-BALL";
        return record;
    }();
    return id == "1-BALL" ? ball : nullptr;
}

}  // namespace

// Every rejected input logs why; millions of lines would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::set_min_level(engine::Log::Level::NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view code(reinterpret_cast<const char*>(data), size);
    game::ShareCode::is_valid(code);
    if (std::optional<game::RunState> run = game::ShareCode::decode(code, known_item)) {
        std::optional<game::RunState> again =
            game::ShareCode::decode(game::ShareCode::encode(*run), known_item);
        if (!again || again->encode() != run->encode()) std::abort();
    }
    return 0;
}

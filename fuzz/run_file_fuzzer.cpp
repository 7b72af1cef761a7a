// Any bytes read as a run file and as a daily book, against a small set of known item ids:
// refused or read, never a crash, and what is read writes back to a text that reads again the
// same.

#include "engine/core/log.h"
#include "game/data/daily_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

game::BallResourcePtr known_item(const std::string& id) {
    static const std::map<std::string, game::BallResourcePtr> items = [] {
        std::map<std::string, game::BallResourcePtr> made;
        for (const char* name : {"1-BALL", "APPLE", "8-BALL", "CUBE-ICE", "SNACK-OLIVE"}) {
            auto record = std::make_shared<game::BallResource>();
            record->id = name;
            made[name] = record;
        }
        return made;
    }();
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

}  // namespace

// Every rejected input logs why; millions of lines would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::set_min_level(engine::Log::Level::NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Mode = game::SaveReader::Mode;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<game::RunState> run =
            game::RunState::decode(text, known_item, Mode::CLAMP, "run")) {
        run->sanitize(5);
        std::string written = run->encode();
        std::optional<game::RunState> again =
            game::RunState::decode(written, known_item, Mode::REFUSE, "again");
        if (!again || again->encode() != written) std::abort();
    }
    game::DailyState::decode(text, known_item, Mode::CLAMP, "daily");
    return 0;
}

// Any bytes as a profile's settings map: every setting ends with a value of its type in its
// range, and keys the game does not know stay.

#include "game/data/save_codec.h"
#include "game/saves/settings_values.h"

#include <cmath>
#include "engine/core/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Every rejected input logs why; millions of lines would only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::set_min_level(engine::Log::Level::NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    bool phone = (data[0] & 1) != 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (game::SaveCodec::nesting_depth(text, 16) > 16) return 0;
    nlohmann::json map = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (map.is_discarded()) return 0;
    size_t keys = map.is_object() ? map.size() : 0;
    game::SettingsValues values = game::SettingsValues::read(map, {"de", "en"}, phone);
    bool in_range = values.music_volume >= 0.0 && values.music_volume <= 1.0 &&
                    values.sfx_volume >= 0.0 && values.sfx_volume <= 1.0 &&
                    values.resolution.first >= 1 && values.resolution.second >= 1 &&
                    (values.language == "de" || values.language == "en") &&
                    (!phone || values.is_fullscreen) && map.size() >= keys && map.size() >= 12;
    if (!in_range) std::abort();
    return 0;
}

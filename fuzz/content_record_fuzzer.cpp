// Any bytes read as every kind of content record: the reader notes what is wrong and never
// crashes, whatever the text holds.

#include "game/data/ball_resource.h"
#include "game/data/ball_set.h"
#include "game/data/cosmetic.h"
#include "game/data/cue_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/difficulty_resource.h"
#include "game/data/record_file.h"
#include "game/data/sticker_data.h"

#include <cstddef>
#include <cstdint>

namespace {

template <class... Records>
void parse_as_each(std::string_view text) {
    std::vector<std::string> problems;
    (game::parse_record<Records>(text, problems), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    parse_as_each<game::BallResource, game::BallSet, game::Cosmetic, game::CueResource,
                  game::DeckResource, game::DifficultyResource, game::StickerData>(
        {reinterpret_cast<const char*>(data), size});
    return 0;
}

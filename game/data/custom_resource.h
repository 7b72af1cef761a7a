#pragma once
// The common base of the content records that carry an id and a colour (balls, sets, decks,
// difficulties, cues, cosmetics, stickers).

#include "engine/core/math.h"

#include <string>

namespace game {

class RecordReader;

class CustomResource {
public:
    virtual ~CustomResource() = default;

    /// Reads the record's fields; a subclass reads its base's first.
    virtual void read(RecordReader& reader);

    std::string id;
    engine::Color main_color = engine::Color::white();

    /// The content file the record came from ("" when built in code); not a field of the file.
    std::string resource_path;
};

}  // namespace game

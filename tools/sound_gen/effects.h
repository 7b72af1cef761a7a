#pragma once
// The game's sound effects: one recipe per sound id, each a short mono sound.

#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "tools/sound_gen/track.h"

namespace sound_gen {

struct Effect {
    const char* name;  // the sound id and the file name without ".wav"
    float peak;        // loudness target; sounds that stack or are boosted by the game sit lower
    std::function<Track(engine::Random&)> make;
};

/// Every effect, in a fixed order (each gets its own seeded generator, so the order only
/// matters for reading).
const std::vector<Effect>& effects();

}  // namespace sound_gen

#pragma once
// The looping music. Each table song has a shop song of the same tune, tempo and length, only
// arranged for other instruments, so the game can cross-fade between them at the same position
// and stay on the beat.

#include <array>
#include <string>
#include <vector>

#include "tools/sound_gen/track.h"

namespace sound_gen {

struct Song {
    std::string file;               // path in the sounds folder
    std::array<Track, 2> channels;  // left and right, exactly one loop long
};

/// Renders every song and the ambient loop of the bar.
std::vector<Song> songs();

}  // namespace sound_gen

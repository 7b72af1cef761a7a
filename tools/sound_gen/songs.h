#pragma once
// The looping music. Each table song has a shop song of the same tempo, key and length, so the
// game can cross-fade between them at the same position and stay on the beat.

#include <string>
#include <vector>

#include "tools/sound_gen/track.h"

namespace sound_gen {

struct Song {
    std::string file;  // file name in the sounds' music folder
    Track track;       // exactly one loop long; its tail is folded back onto its start
};

/// Renders every song.
std::vector<Song> songs();

}  // namespace sound_gen

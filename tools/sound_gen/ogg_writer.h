#pragma once
// Encodes a track as OGG Vorbis, so the long music loops stay small in the repository.

#include <cstdint>
#include <vector>

#include "tools/sound_gen/track.h"

namespace sound_gen {

/// The bytes of an OGG Vorbis file of one channel per track (as long as the shortest) at the
/// given quality (0 to 1); empty if encoding fails. The same tracks give the same bytes every time.
std::vector<uint8_t> encode_ogg(const std::vector<Track>& channels, float quality);

}  // namespace sound_gen

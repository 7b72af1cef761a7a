#pragma once
// RIFF WAVE with 16-bit PCM samples, mono or stereo: the one uncompressed form the engine reads
// and writes. Anything else is refused with a reason rather than guessed at.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class WavFile {
public:
    /// Decodes a whole file's bytes. On a truncated, corrupt or unsupported file gives nothing and
    /// puts the reason in `error`.
    static std::optional<AudioClip> decode(std::span<const uint8_t> bytes, std::string& error);

    /// The bytes of a canonical 44-byte-header file holding `clip`.
    static std::vector<uint8_t> encode(const AudioClip& clip);
};

}  // namespace engine

#pragma once
// A source of interleaved 16-bit frames that can be read in pieces and sought, so a long file
// can be streamed instead of held in memory whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;

    /// The largest sound file opened; the game's longest piece of music is a few megabytes.
    static constexpr std::size_t MAX_FILE_BYTES = 64 << 20;

    /// Opens a WAV or OGG Vorbis file, told apart by its first bytes; null with the reason in
    /// `error` when it cannot be read or is not a regular file of at most `MAX_FILE_BYTES`.
    static std::unique_ptr<AudioDecoder> open(const std::string& path, std::string& error);

    virtual int channels() const = 0;
    virtual int sample_rate() const = 0;
    virtual std::size_t total_frames() const = 0;

    /// Reads up to `frames` frames into `out` (room for frames x channels samples); returns how
    /// many were read, fewer only at the end.
    virtual std::size_t read(int16_t* out, std::size_t frames) = 0;
    /// Moves the read position to a frame; false when it is past the end or the file fails.
    virtual bool seek(std::size_t frame) = 0;
};

}  // namespace engine

#pragma once
// Decodes an OGG Vorbis file piece by piece through libvorbisfile.

#include <vorbis/vorbisfile.h>

#include "engine/audio/audio_decoder.h"

namespace engine {

class VorbisDecoder : public AudioDecoder {
public:
    ~VorbisDecoder() override;

    /// Null with the reason in `error` when the file is missing, not Vorbis, not seekable or
    /// has more than two channels.
    static std::unique_ptr<VorbisDecoder> open(const std::string& path, std::string& error);

    int channels() const override { return channels_; }
    int sample_rate() const override { return sample_rate_; }
    std::size_t total_frames() const override { return frames_; }
    std::size_t read(int16_t* out, std::size_t frames) override;
    bool seek(std::size_t frame) override;

private:
    VorbisDecoder() = default;

    OggVorbis_File file_{};
    bool open_ = false;
    int channels_ = 0;
    int sample_rate_ = 0;
    std::size_t frames_ = 0;
};

}  // namespace engine

#pragma once
// Reads frames out of a clip already in memory.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"

namespace engine {

class ClipDecoder : public AudioDecoder {
public:
    explicit ClipDecoder(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    int channels() const override { return _clip->channels(); }
    int sample_rate() const override { return _clip->sample_rate(); }
    std::size_t total_frames() const override { return _clip->frames(); }
    std::size_t read(int16_t* out, std::size_t frames) override;
    bool seek(std::size_t frame) override;

private:
    std::shared_ptr<const AudioClip> _clip;
    std::size_t _frame = 0;
};

}  // namespace engine

/*
 * Shares ownership of one constant clip and keeps its own read position, so several decoders can
 * read the same clip independently.
 */
#pragma once
// Reads frames out of a clip already in memory.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"

namespace engine {

class ClipDecoder : public AudioDecoder {
public:
    explicit ClipDecoder(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    int channels() const override { return clip_->channels(); }
    int sample_rate() const override { return clip_->sample_rate(); }
    std::size_t total_frames() const override { return clip_->frames(); }
    std::size_t read(int16_t* out, std::size_t frames) override;
    bool seek(std::size_t frame) override;

private:
    std::shared_ptr<const AudioClip> clip_;
    // Next frame to read, counted in frames rather than samples; between 0 and total_frames().
    std::size_t frame_ = 0;
};

}  // namespace engine

/*
 * Decodes a whole sound file into one sample vector, by opening a decoder for it and reading it
 * from start to end in one call, and shares the result as a read-only clip.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_decoder.h"
#include "engine/core/log.h"

namespace engine {

AudioClip::AudioClip(int channels, int sample_rate, std::vector<int16_t> samples)
    : channels_(channels), sample_rate_(sample_rate), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& path) {
    std::string error;
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(path, error);
    if (!decoder) {
        Log::error("Cannot load sound [%s]: %s", path, error);
        return nullptr;
    }
    // The vector counts samples while `read` counts frames: 1000 stereo frames need 2000 values.
    std::vector<int16_t> samples(decoder->total_frames() * decoder->channels());
    std::size_t got = decoder->read(samples.data(), decoder->total_frames());
    // A short read would leave a tail of zeroes in the vector, so the clip is dropped instead.
    if (got < decoder->total_frames()) {
        Log::error("Cannot load sound [%s]: it ends early", path);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(decoder->channels(), decoder->sample_rate(),
                                             std::move(samples));
}

}  // namespace engine

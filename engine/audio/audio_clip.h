#pragma once
// A whole sound held in memory as interleaved signed 16-bit samples. Short sounds are played
// from clips; long music is streamed from its file instead (see AudioStream).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    /// `samples` holds `channels` interleaved values per frame.
    AudioClip(int channels, int sample_rate, std::vector<int16_t> samples);

    /// Loads a WAV (PCM 16-bit) or OGG Vorbis file, told apart by its first bytes. A missing,
    /// truncated or unsupported file gives null and a log line naming the file.
    static std::shared_ptr<const AudioClip> load(const std::string& path);

    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    std::size_t frames() const { return channels_ > 0 ? samples_.size() / channels_ : 0; }
    /// Length in seconds.
    double length() const { return sample_rate_ > 0 ? double(frames()) / sample_rate_ : 0.0; }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    int channels_ = 1;
    int sample_rate_ = 44100;
    std::vector<int16_t> samples_;
};

}  // namespace engine

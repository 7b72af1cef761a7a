#pragma once
// A mono buffer of float samples at the generator's one sample rate, and the few edits every
// recipe needs: mixing in at a time, fitting a peak level and softening the ends.

#include <cstddef>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace sound_gen {

inline constexpr int RATE = 44100;

struct Track {
    std::vector<float> samples;

    Track() = default;
    explicit Track(double seconds) : samples(std::size_t(seconds * RATE + 0.5), 0.0f) {}

    double seconds() const { return double(samples.size()) / RATE; }
    /// Adds `other` scaled by `gain` starting at `at` seconds, growing this track as needed.
    void mix(const Track& other, double at = 0.0, float gain = 1.0f);
    /// Adds `other` with its part past this track's end wrapped onto the start, for seamless loops.
    void mix_wrapped(const Track& other, double at, float gain = 1.0f);
    /// Scales so the loudest sample is `peak` (full scale is 1); a silent track stays silent.
    void normalize(float peak);
    /// Linear fades over the first `in` and last `out` seconds, so no sound starts or ends on a
    /// click.
    void fade(double in, double out);
    /// Signed 16-bit samples, rounded and clamped.
    engine::AudioClip to_clip() const;
};

}  // namespace sound_gen

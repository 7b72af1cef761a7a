/*
 * Edits a track's sample buffer in place and converts the finished result to a clip. Times become
 * sample indices through RATE, and mixing only sums, so levels may pass full scale until normalize
 * rescales them or to_clip clamps them.
 */
#include "tools/sound_gen/track.h"

#include <algorithm>
#include <cmath>

namespace sound_gen {

void Track::mix(const Track& other, double at, float gain) {
    // Adding 0.5 rounds to the nearest sample; a negative time starts at 0.
    std::size_t start = std::size_t(std::max(0.0, at) * RATE + 0.5);
    if (samples.size() < start + other.samples.size()) samples.resize(start + other.samples.size());
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += gain * other.samples[i];
}

void Track::mix_wrapped(const Track& other, double at, float gain) {
    // An empty track would make the modulo below divide by zero. With 100 samples, a 30-sample
    // sound starting at 90 puts its last 20 on 0 to 19.
    if (samples.empty()) return;
    std::size_t start = std::size_t(std::max(0.0, at) * RATE + 0.5);
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[(start + i) % samples.size()] += gain * other.samples[i];
}

void Track::normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

void Track::fade(double in, double out) {
    const std::size_t n = samples.size();
    const std::size_t fade_in = std::min(n, std::size_t(in * RATE));
    const std::size_t fade_out = std::min(n, std::size_t(out * RATE));
    for (std::size_t i = 0; i < fade_in; ++i) samples[i] *= float(i) / fade_in;
    for (std::size_t i = 0; i < fade_out; ++i) samples[n - 1 - i] *= float(i) / fade_out;
}

engine::AudioClip Track::to_clip() const {
    std::vector<int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return engine::AudioClip(1, RATE, std::move(pcm));
}

}  // namespace sound_gen

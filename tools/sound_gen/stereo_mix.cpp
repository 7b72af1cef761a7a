#include "tools/sound_gen/stereo_mix.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound_gen {

namespace {

constexpr double QUARTER_TURN = 1.5707963267948966;

// A room after the well-known public-domain design of eight damped combs feeding four
// all-passes; the right channel's delays are a little longer so the two sides differ.
constexpr int COMBS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int ALLPASSES[] = {556, 441, 341, 225};
constexpr int STEREO_SPREAD = 23;
constexpr float FEEDBACK = 0.84f;
constexpr float DAMP = 0.25f;
constexpr float INPUT_GAIN = 0.015f;

struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float low = 0.0f;
    float step(float x) {
        float out = line[at];
        low = out * (1.0f - DAMP) + low * DAMP;
        line[at] = x + low * FEEDBACK;
        at = (at + 1) % line.size();
        return out;
    }
};

struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;
    float step(float x) {
        float held = line[at];
        line[at] = x + held * 0.5f;
        at = (at + 1) % line.size();
        return held - x;
    }
};

// The room's answer to `send` played as a loop: it runs through twice and the second pass is
// kept, so the tail of the end is already ringing at the start.
Track room(const Track& send, int spread) {
    std::vector<Comb> combs;
    for (int length : COMBS) combs.push_back({std::vector<float>(std::size_t(length + spread))});
    std::vector<AllPass> passes;
    for (int length : ALLPASSES)
        passes.push_back({std::vector<float>(std::size_t(length + spread))});
    const std::size_t n = send.samples.size();
    Track out;
    out.samples.resize(n);
    for (std::size_t i = 0; i < 2 * n; ++i) {
        float x = send.samples[i % n] * INPUT_GAIN;
        float sum = 0.0f;
        for (Comb& comb : combs) sum += comb.step(x);
        for (AllPass& pass : passes) sum = pass.step(sum);
        if (i >= n) out.samples[i - n] = sum;
    }
    return out;
}

}  // namespace

StereoMix::StereoMix(double seconds) : left_(seconds), right_(seconds), send_(seconds) {}

void StereoMix::add(const Track& sound, double at, float gain, float pan, float room) {
    // Equal power across the field: a sound keeps its loudness wherever it is placed.
    double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * QUARTER_TURN / 2.0;
    left_.mix_wrapped(sound, at, gain * float(std::cos(angle)));
    right_.mix_wrapped(sound, at, gain * float(std::sin(angle)));
    if (room > 0.0f) send_.mix_wrapped(sound, at, gain * room);
}

std::array<Track, 2> StereoMix::finish(float peak) const {
    std::array<Track, 2> out{left_, right_};
    out[0].mix(room(send_, 0));
    out[1].mix(room(send_, STEREO_SPREAD));
    float loudest = 0.0f;
    for (const Track& channel : out)
        for (float s : channel.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f)
        for (Track& channel : out)
            for (float& s : channel.samples) s *= peak / loudest;
    return out;
}

}  // namespace sound_gen

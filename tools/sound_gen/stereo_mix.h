#pragma once
// The stereo mix of one loop: instruments placed from left to right, a shared room reverb, and
// everything wrapped around the loop's end, so what rings on past the end sounds again at the
// start and the loop joins without a seam.

#include <array>

#include "tools/sound_gen/track.h"

namespace sound_gen {

class StereoMix {
public:
    explicit StereoMix(double seconds);

    double seconds() const { return left_.seconds(); }
    /// Adds `sound` at `at` seconds, placed at `pan` (-1 left, 1 right) with the share `room` of
    /// it also sent to the reverb.
    void add(const Track& sound, double at, float gain, float pan = 0.0f, float room = 0.0f);
    /// The two channels: the dry mix with the reverb of the loop playing in it over and over,
    /// scaled so that the louder channel peaks at `peak`.
    std::array<Track, 2> finish(float peak) const;

private:
    Track left_;
    Track right_;
    Track send_;
};

}  // namespace sound_gen

#pragma once
// The generator's building blocks: band-limited oscillators with pitch sweeps, noise, an FM bell,
// envelopes and filters. Every recipe is a few of these mixed together.

#include "engine/core/random.h"
#include "tools/sound_gen/track.h"

namespace sound_gen {

enum class Wave { SINE, TRIANGLE, SQUARE, SAW };

/// Linear attack, then exponential decay with time constant `decay` (a huge value sustains),
/// then a linear release over the last `release` seconds of the sound.
struct Envelope {
    double attack = 0.003;
    double decay = 1e9;
    double release = 0.01;

    float at(double t, double length) const;
};

/// A tone gliding exponentially from `from_hz` to `to_hz` over `seconds`, with optional vibrato.
/// Harmonics above 16 kHz are left out, so sweeps never alias.
Track tone(Wave wave, double from_hz, double to_hz, double seconds, Envelope env, float amp = 1.0f,
           double vibrato_hz = 0.0, double vibrato_depth = 0.0);
/// White noise under an envelope.
Track noise(double seconds, Envelope env, engine::Random& random, float amp = 1.0f);
/// Two-operator FM: `ratio` sets the modulator (inharmonic ratios ring like metal), `brightness`
/// the modulation depth, which fades with the note.
Track fm(double hz, double seconds, double ratio, double brightness, Envelope env,
         float amp = 1.0f);
/// A struck bell: FM at ratio 3.5 with a bright, quickly fading attack.
Track bell(double hz, double seconds, float amp = 1.0f);

/// Resonant two-pole filters; the band-pass centre glides exponentially across the track.
void lowpass(Track& track, double cutoff_hz, double q = 0.707);
void highpass(Track& track, double cutoff_hz, double q = 0.707);
void bandpass(Track& track, double from_hz, double to_hz, double q);
/// Multiplies by a slow sine, 1 - depth .. 1, for tremolo and wobble.
void tremolo(Track& track, double hz, double depth);

/// Frequency of a MIDI note number (69 is A4 at 440 Hz).
double midi_hz(double note);

}  // namespace sound_gen

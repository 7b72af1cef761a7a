/*
 * Synthesises mono tracks from oscillators, noise and FM, then shapes them with filters and
 * tremolo. The generators return a new track of the requested length, with an Envelope evaluated
 * at each sample's time. The filters and tremolo rewrite a track they are given, so the order in
 * which a recipe applies them can change the sound. The three filters share one loop, which starts
 * from silent filter state on every call.
 */
#include "tools/sound_gen/voices.h"

#include <algorithm>
#include <cmath>

namespace sound_gen {

namespace {

constexpr double TAU = 6.283185307179586;
constexpr double TOP_HZ = 16000.0;
constexpr int MAX_HARMONICS = 64;

// One biquad section (RBJ cookbook), recomputed per sample only when its centre moves.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    enum class Kind { LOW, HIGH, BAND };
    // Replaces the coefficients but keeps the past samples in x1 to y2, so the centre can move
    // mid-track without restarting the filter. The centre is held between 10 Hz and 19845 Hz,
    // below half the sample rate; q must be above zero because it divides.
    void set(Kind kind, double hz, double q) {
        double w = TAU * std::clamp(hz, 10.0, RATE * 0.45) / RATE;
        double alpha = std::sin(w) / (2.0 * q);
        double c = std::cos(w);
        double a0 = 1.0 + alpha;
        switch (kind) {
            case Kind::LOW:
                b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
                break;
            case Kind::HIGH:
                b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
                break;
            case Kind::BAND:
                b0 = alpha, b1 = 0, b2 = -alpha;
                break;
        }
        b0 /= a0, b1 /= a0, b2 /= a0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    float step(float x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must shift before the newer ones overwrite them.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return float(y);
    }
};

void run(Track& track, Biquad::Kind kind, double from_hz, double to_hz, double q) {
    Biquad f;
    const std::size_t n = track.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Coefficients are refreshed once per 32 samples, sparing a sine, cosine and power on the
        // rest. The glide is geometric: from 200 to 800 Hz, the halfway centre is 400. Both ends
        // must be positive.
        if (i % 32 == 0 || i == 0) {
            double k = n > 1 ? double(i) / double(n - 1) : 0.0;
            f.set(kind, from_hz * std::pow(to_hz / from_hz, k), q);
        }
        track.samples[i] = f.step(track.samples[i]);
    }
}

// One cycle of `wave` at `phase` (radians), keeping only harmonics below TOP_HZ for `hz`.
double wave_at(Wave wave, double phase, double hz) {
    if (wave == Wave::SINE) return std::sin(phase);
    // At 440 Hz this gives 36 harmonics; below about 250 Hz the cap of 64 applies. The lower bound
    // of 1 keeps the fundamental even above TOP_HZ.
    int top = std::clamp(int(TOP_HZ / std::max(hz, 1.0)), 1, MAX_HARMONICS);
    double sum = 0.0;
    for (int k = 1; k <= top; ++k) {
        switch (wave) {
            case Wave::SQUARE:
                if (k % 2) sum += std::sin(k * phase) / k;
                break;
            case Wave::TRIANGLE:
                if (k % 2)
                    sum += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(k * phase) / (double(k) * k);
                break;
            case Wave::SAW:
                sum += std::sin(k * phase) / k;
                break;
            case Wave::SINE:
                break;
        }
    }
    // These factors scale the Fourier sums to waves of about unit peak; TAU / 2 is pi.
    switch (wave) {
        case Wave::SQUARE:
            return sum * 4.0 / (TAU / 2);
        case Wave::TRIANGLE:
            return sum * 8.0 / ((TAU / 2) * (TAU / 2));
        default:
            return sum * 2.0 / (TAU / 2);
    }
}

}  // namespace

// The release multiplies whatever the attack or decay gives, so a sound shorter than its attack
// still falls to zero. An attack of 0 skips straight to the decay and never divides by zero.
float Envelope::at(double t, double length) const {
    double a = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    double left = length - t;
    if (left < release) a *= std::max(0.0, left / release);
    return float(a);
}

Track tone(Wave wave, double from_hz, double to_hz, double seconds, Envelope env, float amp,
           double vibrato_hz, double vibrato_depth) {
    Track out(seconds);
    double phase = 0.0;
    const std::size_t n = out.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        double t = double(i) / RATE;
        double k = n > 1 ? double(i) / double(n - 1) : 0.0;
        double hz = from_hz * std::pow(to_hz / from_hz, k);
        if (vibrato_depth > 0.0) hz *= 1.0 + vibrato_depth * std::sin(TAU * vibrato_hz * t);
        out.samples[i] = amp * env.at(t, seconds) * float(wave_at(wave, phase, hz));
        // Phase is accumulated from the current pitch, because computing it as hz times t would
        // bend the glide and vibrato. Wrapping by a full turn is inaudible since every harmonic is
        // a whole multiple of the phase.
        phase = std::fmod(phase + TAU * hz / RATE, TAU);
    }
    return out;
}

Track noise(double seconds, Envelope env, engine::Random& random, float amp) {
    Track out(seconds);
    for (std::size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = amp * env.at(double(i) / RATE, seconds) * random.randf_range(-1.0f, 1.0f);
    return out;
}

Track fm(double hz, double seconds, double ratio, double brightness, Envelope env, float amp) {
    Track out(seconds);
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        double t = double(i) / RATE;
        double e = env.at(t, seconds);
        // The envelope scales the modulation as well as the output, so the timbre gets plainer as
        // the note fades.
        double mod = brightness * e * std::sin(TAU * hz * ratio * t);
        out.samples[i] = amp * float(e * std::sin(TAU * hz * t + mod));
    }
    return out;
}

Track bell(double hz, double seconds, float amp) {
    Track out = fm(hz, seconds, 3.5, 2.0, {0.001, seconds / 4, 0.02}, amp);
    // The octave partial is shorter and decays twice as fast, so it colours the strike and leaves
    // the length unchanged.
    out.mix(fm(hz * 2.0, seconds * 0.6, 1.0, 0.5, {0.001, seconds / 8, 0.02}, amp * 0.3f));
    return out;
}

void lowpass(Track& track, double cutoff_hz, double q) {
    run(track, Biquad::Kind::LOW, cutoff_hz, cutoff_hz, q);
}

void highpass(Track& track, double cutoff_hz, double q) {
    run(track, Biquad::Kind::HIGH, cutoff_hz, cutoff_hz, q);
}

void bandpass(Track& track, double from_hz, double to_hz, double q) {
    run(track, Biquad::Kind::BAND, from_hz, to_hz, q);
}

void tremolo(Track& track, double hz, double depth) {
    for (std::size_t i = 0; i < track.samples.size(); ++i) {
        double t = double(i) / RATE;
        // Gain starts at 1 and dips to 1 - depth half a period later: depth 0.4 swings between 1
        // and 0.6.
        track.samples[i] *= float(1.0 - depth * 0.5 * (1.0 - std::cos(TAU * hz * t)));
    }
}

double midi_hz(double note) {
    // Twelve notes double the frequency, so 81 gives 880 Hz; fractional notes give pitches in
    // between.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace sound_gen

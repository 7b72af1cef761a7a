#include "tools/sound_gen/songs.h"

#include <cmath>
#include <functional>

#include "engine/core/random.h"
#include "tools/sound_gen/voices.h"

namespace sound_gen {

namespace {

using engine::Random;

constexpr double BPM = 96.0;
constexpr double BEAT = 60.0 / BPM;
constexpr int BARS = 8;
constexpr double LOOP_SECONDS = BARS * 4 * BEAT;  // 20 s

// One bar's harmony: a bass root and the chord tones above it (MIDI notes).
struct Chord {
    int root;
    std::vector<int> tones;
};

// The harmony of a song pair and the sound of its instruments.
struct Style {
    std::vector<Chord> bars;  // BARS chords
    std::function<Track(double hz, double seconds)> keys;
    std::function<Track(double hz, double seconds)> lead;
    std::vector<int> melody;  // one note per half bar in the shop arrangement, 0 for a rest
    bool sleigh = false;      // Christmas jingle on the off-beats
};

double beats(double n) {
    return n * BEAT;
}

Track electric_piano(double hz, double seconds) {
    Track t = fm(hz, seconds, 1.0, 1.2, {0.004, 0.7, 0.15}, 0.5f);
    t.mix(fm(hz * 2, seconds, 1.0, 0.3, {0.002, 0.25, 0.1}, 0.12f));
    return t;
}

Track organ(double hz, double seconds) {
    Track t = tone(Wave::SINE, hz, hz, seconds, {0.04, 1e9, 0.15}, 0.35f, 5.5, 0.004);
    t.mix(tone(Wave::SINE, hz * 2, hz * 2, seconds, {0.04, 1e9, 0.15}, 0.15f, 5.5, 0.004));
    t.mix(tone(Wave::SINE, hz * 3, hz * 3, seconds, {0.04, 1e9, 0.15}, 0.07f));
    return t;
}

Track marimba(double hz, double seconds) {
    Track t = tone(Wave::SINE, hz, hz, seconds, {0.001, 0.18, 0.05}, 0.6f);
    t.mix(tone(Wave::SINE, hz * 4, hz * 4, seconds * 0.5, {0.001, 0.03, 0.02}, 0.15f));
    return t;
}

Track glock(double hz, double seconds) {
    return bell(hz, seconds, 0.35f);
}

Track bass(double hz, double seconds) {
    Track t = tone(Wave::TRIANGLE, hz, hz, seconds, {0.005, 0.6, 0.06}, 0.7f);
    t.mix(tone(Wave::SINE, hz, hz, seconds, {0.005, 0.9, 0.06}, 0.4f));
    lowpass(t, 900);
    return t;
}

Track brush(Random& r, float amp) {
    Track t = noise(0.12, {0.005, 0.04, 0.03}, r, amp);
    bandpass(t, 4500, 3500, 0.8);
    return t;
}

Track hat(Random& r, float amp) {
    Track t = noise(0.05, {0.001, 0.012, 0.01}, r, amp);
    highpass(t, 7000);
    return t;
}

Track kick(float amp) {
    return tone(Wave::SINE, 110, 45, 0.18, {0.002, 0.06, 0.03}, amp);
}

Track jingle(Random& r, float amp) {
    Track t = noise(0.09, {0.003, 0.03, 0.02}, r, amp);
    bandpass(t, 8000, 8000, 3.0);
    return t;
}

// Walking quarter notes: root, third or fifth, fifth, then a step toward the next bar's root.
void walking_bass(Track& song, const Style& s) {
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& c = s.bars[bar];
        const Chord& next = s.bars[(bar + 1) % BARS];
        int approach = next.root + (next.root > c.root ? -1 : 1);
        int notes[4] = {c.root, c.root + (c.tones.size() > 1 ? c.tones[1] - c.tones[0] : 4),
                        c.root + 7, approach};
        for (int q = 0; q < 4; ++q)
            song.mix_wrapped(bass(midi_hz(notes[q]), beats(0.95)), beats(bar * 4 + q));
    }
}

// Root and fifth on the beat, bouncing an octave on the off-beats.
void bouncing_bass(Track& song, const Style& s) {
    for (int bar = 0; bar < BARS; ++bar) {
        int root = s.bars[bar].root;
        int notes[4] = {root, root + 12, root + 7, root + 12};
        for (int q = 0; q < 4; ++q)
            song.mix_wrapped(bass(midi_hz(notes[q]), beats(0.6)), beats(bar * 4 + q), 0.9f);
    }
}

// Chords struck on beat one and pushed onto the "and" of two.
void comping(Track& song, const Style& s) {
    for (int bar = 0; bar < BARS; ++bar)
        for (double at : {0.0, 1.5})
            for (int note : s.bars[bar].tones)
                song.mix_wrapped(s.keys(midi_hz(note), beats(at == 0.0 ? 1.4 : 2.4)),
                                 beats(bar * 4 + at), 0.5f);
}

// The chord tones rising and falling in eighth notes.
void arpeggios(Track& song, const Style& s) {
    for (int bar = 0; bar < BARS; ++bar) {
        const std::vector<int>& tones = s.bars[bar].tones;
        for (int e = 0; e < 8; ++e) {
            int i =
                e < 4 ? e % int(tones.size()) : int(tones.size()) - 1 - (e - 4) % int(tones.size());
            song.mix_wrapped(s.lead(midi_hz(tones[i] + 12), beats(0.9)), beats(bar * 4 + e * 0.5),
                             0.45f);
        }
    }
}

void melody(Track& song, const Style& s) {
    for (std::size_t i = 0; i < s.melody.size(); ++i)
        if (s.melody[i] > 0)
            song.mix_wrapped(glock(midi_hz(s.melody[i]), beats(2.0)), beats(i * 2.0), 0.5f);
}

void drums(Track& song, Random& r, bool bright) {
    for (int beat = 0; beat < BARS * 4; ++beat) {
        if (beat % 2 == 1) song.mix_wrapped(brush(r, bright ? 0.35f : 0.3f), beats(beat));
        if (bright && beat % 2 == 0) song.mix_wrapped(kick(0.5f), beats(beat));
        // Swung eighths: the off-beat lands two thirds of the way through the beat.
        song.mix_wrapped(hat(r, 0.12f), beats(beat));
        song.mix_wrapped(hat(r, bright ? 0.1f : 0.06f), beats(beat + 2.0 / 3.0));
    }
}

void sleigh_bells(Track& song, Random& r) {
    for (int e = 0; e < BARS * 8; ++e)
        song.mix_wrapped(jingle(r, e % 2 ? 0.2f : 0.1f), beats(e * 0.5));
}

Track table_song(const Style& s, int64_t seed) {
    Random r(seed);
    Track song(LOOP_SECONDS);
    walking_bass(song, s);
    comping(song, s);
    drums(song, r, false);
    if (s.sleigh) sleigh_bells(song, r);
    song.normalize(0.6f);
    return song;
}

Track shop_song(const Style& s, int64_t seed) {
    Random r(seed);
    Track song(LOOP_SECONDS);
    bouncing_bass(song, s);
    arpeggios(song, s);
    melody(song, s);
    drums(song, r, true);
    if (s.sleigh) sleigh_bells(song, r);
    song.normalize(0.6f);
    return song;
}

// A lounge in C: ii-V-I turns with a short detour through A.
Style lounge() {
    return {{{38, {62, 65, 69, 72}},
             {43, {65, 69, 71, 76}},
             {36, {64, 67, 71, 74}},
             {45, {61, 64, 67, 70}},
             {38, {62, 65, 69, 72}},
             {43, {65, 69, 71, 76}},
             {40, {62, 67, 71, 74}},
             {43, {62, 65, 71, 74}}},
            electric_piano,
            marimba,
            {76, 0, 74, 72, 71, 0, 72, 74, 76, 79, 77, 76, 74, 0, 71, 0},
            false};
}

// D minor for the haunted table: minor chords on an organ, a glockenspiel that drifts.
Style spooky() {
    return {{{38, {62, 65, 69}},
             {46, {62, 65, 70}},
             {43, {62, 67, 70}},
             {45, {61, 64, 67, 69}},
             {38, {62, 65, 69}},
             {46, {62, 65, 70}},
             {40, {62, 67, 70}},
             {45, {61, 64, 67, 69}}},
            organ,
            marimba,
            {74, 0, 77, 76, 74, 0, 73, 0, 74, 0, 81, 80, 79, 77, 76, 0},
            false};
}

// F major for the festive table: bells and sleigh bells over plain chords.
Style festive() {
    return {{{41, {65, 69, 72}},
             {38, {62, 65, 69}},
             {43, {62, 65, 67, 70}},
             {36, {64, 67, 70, 72}},
             {41, {65, 69, 72}},
             {46, {65, 70, 74}},
             {36, {64, 67, 70}},
             {41, {65, 69, 72, 77}}},
            electric_piano,
            glock,
            {72, 0, 72, 0, 72, 0, 0, 0, 72, 0, 72, 0, 72, 0, 0, 0},
            true};
}

}  // namespace

std::vector<Song> songs() {
    std::vector<Song> out;
    out.push_back({"table_song.ogg", table_song(lounge(), 1)});
    out.push_back({"shop_song.ogg", shop_song(lounge(), 2)});
    out.push_back({"TarnavelHalloweenUpdateMain-LOOP.ogg", table_song(spooky(), 3)});
    out.push_back({"TarnavelHalloweenUpdateShop-LOOP.ogg", shop_song(spooky(), 4)});
    out.push_back({"TarnavelChristmasUpdateMain-LOOP.ogg", table_song(festive(), 5)});
    out.push_back({"TarnavelChristmasUpdateShop-LOOP.ogg", shop_song(festive(), 6)});
    return out;
}

}  // namespace sound_gen

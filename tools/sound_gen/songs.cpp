/*
 * Composes the game's music: turns tunes written as text into stereo loops, and builds one loop of
 * room noise. songs() pairs each tune with its arrangements and calls render, which parses the
 * chords once and has the bass, keys, lead and drum functions add their sounds to one shared
 * StereoMix before finish is called on it. Session carries the tune, mix and random generator
 * between them and converts beats and swung eighths to seconds. The parts never look at each
 * other's output; they fit together because all of them measure time from the start of the same
 * 32-bar form.
 */
#include "tools/sound_gen/songs.h"

#include <cmath>
#include <functional>

#include "engine/core/random.h"
#include "tools/sound_gen/notation.h"
#include "tools/sound_gen/stereo_mix.h"
#include "tools/sound_gen/voices.h"

namespace sound_gen {

namespace {

using engine::Random;
using Instrument = std::function<Track(double hz, double seconds)>;

// Sets the length of the mix and of the drum part; aaba and lead_part have the four sections of
// eight bars built in, so this number cannot change alone.
constexpr int BARS = 32;  // A A B A, eight bars each
constexpr float SONG_PEAK = 0.7f;
constexpr float AMBIENT_PEAK = 0.3f;

// ---- instruments -------------------------------------------------------------------------

Track electric_piano(double hz, double seconds) {
    Track t = fm(hz, seconds, 1.0, 1.1, {0.004, 0.8, 0.15}, 0.5f);
    t.mix(fm(hz * 2, seconds, 1.0, 0.3, {0.002, 0.25, 0.1}, 0.1f));
    tremolo(t, 4.5, 0.15);
    return t;
}

Track vibraphone(double hz, double seconds) {
    Track t = tone(Wave::SINE, hz, hz, seconds, {0.002, 1.1, 0.12}, 0.6f);
    // Two octaves up and at most 0.4 seconds long, so only the start of a long note has this
    // bright edge.
    t.mix(tone(Wave::SINE, hz * 4, hz * 4, std::min(seconds, 0.4), {0.001, 0.08, 0.05}, 0.12f));
    tremolo(t, 5.0, 0.3);
    return t;
}

Track marimba(double hz, double seconds) {
    Track t = tone(Wave::SINE, hz, hz, seconds, {0.001, 0.2, 0.05}, 0.6f);
    t.mix(tone(Wave::SINE, hz * 4, hz * 4, seconds * 0.5, {0.001, 0.03, 0.02}, 0.15f));
    return t;
}

Track glockenspiel(double hz, double seconds) {
    // A short note still gets 1.2 seconds, so quick melody notes ring over each other.
    return bell(hz, std::max(seconds, 1.2), 0.35f);
}

Track celesta(double hz, double seconds) {
    Track t = fm(hz, std::max(seconds, 1.0), 4.0, 0.9, {0.001, 0.5, 0.1}, 0.45f);
    t.mix(tone(Wave::SINE, hz * 2, hz * 2, 0.6, {0.001, 0.15, 0.05}, 0.1f));
    return t;
}

Track music_box(double hz, double seconds) {
    // The body is built on twice the written frequency, so a tune sounds an octave higher than its
    // notes say.
    Track t = fm(hz * 2, std::max(seconds, 1.4), 5.0, 0.6, {0.001, 0.6, 0.1}, 0.4f);
    t.mix(tone(Wave::SINE, hz * 4, hz * 4, 0.3, {0.001, 0.05, 0.05}, 0.08f));
    return t;
}

Track harpsichord(double hz, double seconds) {
    Track t = tone(Wave::SAW, hz, hz, std::max(seconds, 0.6), {0.001, 0.3, 0.05}, 0.3f);
    t.mix(tone(Wave::SQUARE, hz * 2, hz * 2, 0.4, {0.001, 0.12, 0.05}, 0.06f));
    lowpass(t, 3500);
    return t;
}

Track pizzicato(double hz, double seconds) {
    // Capped at 0.35 seconds: a longer note leaves silence rather than a held tone.
    Track t = tone(Wave::SAW, hz, hz, std::min(seconds, 0.35), {0.002, 0.09, 0.04}, 0.4f);
    lowpass(t, 1800);
    return t;
}

Track organ(double hz, double seconds) {
    Envelope env{0.03, 1e9, 0.12};
    Track t = tone(Wave::SINE, hz, hz, seconds, env, 0.35f, 5.5, 0.003);
    t.mix(tone(Wave::SINE, hz * 2, hz * 2, seconds, env, 0.14f, 5.5, 0.003));
    t.mix(tone(Wave::SINE, hz * 3, hz * 3, seconds, env, 0.06f));
    return t;
}

Track warm_pad(double hz, double seconds) {
    Envelope env{0.35, 1e9, 0.4};
    // Two saws 0.3% below and above the pitch drift against each other: at 200 Hz they are 199.4
    // and 200.6, a slow beat of 1.2 per second.
    Track t = tone(Wave::SAW, hz * 0.997, hz * 0.997, seconds, env, 0.2f);
    t.mix(tone(Wave::SAW, hz * 1.003, hz * 1.003, seconds, env, 0.2f));
    lowpass(t, 1600);
    return t;
}

Track upright_bass(double hz, double seconds) {
    Track t = tone(Wave::TRIANGLE, hz, hz, seconds, {0.006, 0.55, 0.06}, 0.7f);
    t.mix(tone(Wave::SINE, hz, hz, seconds, {0.006, 0.9, 0.06}, 0.45f));
    t.mix(tone(Wave::SINE, hz * 2, hz * 2, 0.08, {0.001, 0.02, 0.02}, 0.15f));  // the pluck
    lowpass(t, 900);
    return t;
}

Track brush(Random& r, float amp) {
    Track t = noise(0.16, {0.006, 0.05, 0.04}, r, amp);
    bandpass(t, 4500, 3000, 0.8);
    return t;
}

Track ride(Random& r, float amp) {
    Track t = noise(0.35, {0.001, 0.09, 0.05}, r, amp * 0.5f);
    // Cuts only the noise; run after the next line it would also cut into the 3100 Hz tone. The
    // second highpass then works on both.
    highpass(t, 6500);
    t.mix(fm(3100, 0.35, 1.47, 2.5, {0.001, 0.12, 0.05}, amp * 0.25f));
    highpass(t, 2500);
    return t;
}

Track kick(float amp) {
    return tone(Wave::SINE, 100, 45, 0.2, {0.002, 0.07, 0.03}, amp);
}

Track woodblock(Random& r, float amp) {
    Track t = tone(Wave::SINE, 1050, 980, 0.08, {0.0005, 0.02, 0.02}, amp);
    Track knock = noise(0.03, {0.0005, 0.006, 0.01}, r, amp * 0.4f);
    bandpass(knock, 1800, 1800, 3.0);
    t.mix(knock);
    return t;
}

Track jingle(Random& r, float amp) {
    Track t = noise(0.1, {0.003, 0.035, 0.02}, r, amp);
    bandpass(t, 8000, 8500, 3.0);
    return t;
}

// ---- the songs' common shape -------------------------------------------------------------

enum class Bass { WALK, TWO_FEEL, BOUNCE, WALTZ };
enum class Keys { CHARLESTON, OFFBEATS, WALTZ, PAD, ARPEGGIO };
enum class Kit { SWING, SWING_BRIGHT, WALTZ_TICK, WALTZ_BRIGHT, SLEIGH, SLEIGH_BRIGHT };

// One instrument with its place in the mix; play hands pan and room to the mix unchanged and
// multiplies gain by the gain of the single note.
struct Part {
    Instrument sound;
    float gain = 0.5f;
    float pan = 0.0f;
    float room = 0.2f;
};

// songs() fills this by position, so moving a field means changing each list there.
struct Arrangement {
    Bass bass;
    Keys keys_pattern;
    Part keys;
    Part lead;
    int lead_octave = 0;  // semitones the melody is moved by
    Kit kit;
};

// A tune: its harmony bar by bar, its melody for the A and the B section, and its feel.
struct Tune {
    double bpm = 100.0;
    int beats_per_bar = 4;
    double swing = 0.5;  // where the second eighth of a beat falls: 0.5 straight, 2/3 triplet
    std::string chords;  // all BARS bars
    // Each melody has to fill eight bars of eighths: 64 in four-four time, 48 in three-four. A
    // shorter one leaves silence, a longer one runs into the next section.
    std::string melody_a;
    std::string melody_b;
};

// Holds references only, so the tune, mix and generator must outlive it; render keeps them for the
// whole call.
struct Session {
    const Tune& tune;
    StereoMix& mix;
    Random& random;

    double beat() const { return 60.0 / tune.bpm; }
    double bar() const { return tune.beats_per_bar * beat(); }
    // Seconds at a count of eighths from the start, the off-beat eighths swung.
    double eighth(double count) const {
        // Splits the count into whole beats and a part of one, then bends the part so that its
        // middle lands on swing. With swing 0.62 at 100 bpm a beat is 0.6 s: eighth 1 falls at
        // 0.372 s, eighth 2 at 0.6 s and eighth 3 at 0.972 s.
        double whole = std::floor(count / 2.0);
        double part = count / 2.0 - whole;
        double swung = part < 0.5 ? part * 2.0 * tune.swing
                                  : tune.swing + (part - 0.5) * 2.0 * (1.0 - tune.swing);
        return (whole + swung) * beat();
    }
    void play(const Part& part, int note, double at, double seconds, float gain = 1.0f) {
        mix.add(part.sound(midi_hz(note), seconds), at, part.gain * gain, part.pan, part.room);
    }
};

void bass_line(Session& s, const std::vector<Chord>& chords, Bass style) {
    Part bass{upright_bass, 0.75f, 0.0f, 0.08f};
    const double beat = s.beat();
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const Chord& c = chords[i];
        // Wraps from the last chord to the first, so the end of the loop leads back into its
        // beginning.
        const Chord& next = chords[(i + 1) % chords.size()];
        const double start = c.at * s.bar();
        const int beats = int(std::lround(c.length * s.tune.beats_per_bar));
        const int third = c.root + c.intervals[1];
        const int fifth = c.root + c.intervals[2];
        // A semitone below the next root when that is higher, otherwise a semitone above, also
        // when the root repeats.
        const int approach = next.root + (next.root > c.root ? -1 : 1);
        for (int b = 0; b < beats; ++b) {
            double at = start + b * beat;
            bool last = b == beats - 1;
            switch (style) {
                case Bass::WALK: {
                    // Cmaj7 going to Am7 walks 36, 40, 43, 44, then lands on 45. A two-beat chord
                    // plays its root and the approach; a one-beat chord only the approach.
                    int walk[4] = {c.root, third, fifth, approach};
                    int note = last ? approach : walk[std::min(b, 2)];
                    s.play(bass, note, at, beat * 0.95);
                    break;
                }
                case Bass::TWO_FEEL:
                    // Notes start on beats one and three and last nearly two beats, so a half-bar
                    // chord gets its root alone.
                    if (b % 2 == 0) s.play(bass, b == 0 ? c.root : fifth, at, beat * 1.9);
                    break;
                case Bass::BOUNCE:
                    s.play(bass, b % 2 ? fifth : c.root, at, beat * 0.5);
                    s.play(bass, c.root + 12, at + s.eighth(1), beat * 0.4, 0.6f);
                    break;
                case Bass::WALTZ:
                    // Odd positions in the chord list take the fifth an octave down: two bars of
                    // Dm give 38, then 38 + 7 - 12 = 33. This alternates by bar only while each
                    // bar holds one chord.
                    if (b == 0) s.play(bass, (i % 2) ? fifth - 12 : c.root, at, beat * 1.5);
                    break;
            }
        }
    }
}

void keys_part(Session& s, const std::vector<Chord>& chords, Keys pattern, const Part& keys) {
    const double beat = s.beat();
    for (const Chord& c : chords) {
        const double start = c.at * s.bar();
        const double length = c.length * s.bar();
        auto strike = [&](double at, double seconds, float gain) {
            for (int note : c.voicing) s.play(keys, note, start + at, seconds, gain);
        };
        const int beats = int(std::lround(c.length * s.tune.beats_per_bar));
        switch (pattern) {
            case Keys::CHARLESTON:  // beat one and the "and" of two
                strike(0.0, beat * 1.3, 1.0f);
                if (beats >= 2) strike(s.eighth(3), beat * 1.6, 0.8f);
                break;
            case Keys::OFFBEATS:
                for (int b = 0; b < beats; ++b) strike(b * beat + s.eighth(1), beat * 0.45, 0.7f);
                break;
            case Keys::WALTZ:  // the "pah pah" after the bass
                for (int b = 1; b < beats; ++b) strike(b * beat, beat * 0.8, 0.8f);
                break;
            case Keys::PAD:
                strike(0.0, length, 0.6f);
                break;
            case Keys::ARPEGGIO:
                for (int e = 0; e < 2 * beats; ++e) {
                    const std::vector<int>& v = c.voicing;
                    int n = int(v.size());
                    // Goes up and down without repeating the ends: three tones give 0 1 2 1, four
                    // give 0 1 2 3 2 1. The fallback of 1 keeps a one-note voicing from dividing
                    // by zero.
                    int step = e % (2 * n - 2 > 0 ? 2 * n - 2 : 1);
                    int index = step < n ? step : 2 * n - 2 - step;
                    s.play(keys, v[index] + 12, start + s.eighth(e), beat * 0.6, 0.8f);
                }
                break;
        }
    }
}

void lead_part(Session& s, const Part& lead, int octave) {
    // Each section starts at a fixed time rather than at the end of the one before, so a
    // miscounted melody cannot shift what follows.
    const double section = 8.0 * s.bar();
    const std::vector<Note> a = parse_melody(s.tune.melody_a);
    const std::vector<Note> b = parse_melody(s.tune.melody_b);
    const std::vector<Note>* form[4] = {&a, &a, &b, &a};
    for (int part = 0; part < 4; ++part)
        for (const Note& note : *form[part]) {
            double at = s.eighth(note.at);
            // The length is the gap between two swung times, so in the lounge tune an on-beat
            // eighth gets 0.372 s and an off-beat one 0.228 s; the 0.95 below leaves a small gap.
            double seconds = s.eighth(note.at + note.length) - at;
            s.play(lead, note.pitch + octave, part * section + at, seconds * 0.95);
        }
}

void drum_part(Session& s, Kit kit) {
    // The hits share one generator, so the order of calls here decides the noise each one gets;
    // adding a hit can change those after it.
    Random& r = s.random;
    const int beats = BARS * s.tune.beats_per_bar;
    const bool bright =
        kit == Kit::SWING_BRIGHT || kit == Kit::WALTZ_BRIGHT || kit == Kit::SLEIGH_BRIGHT;
    for (int b = 0; b < beats; ++b) {
        const double at = b * s.beat();
        const int in_bar = b % s.tune.beats_per_bar;
        switch (kit) {
            case Kit::SWING:
            case Kit::SWING_BRIGHT:
                // The ride's "ding, ding-a-ding", brushes on two and four.
                s.mix.add(ride(r, 0.16f), at, 1.0f, 0.45f, 0.15f);
                if (in_bar % 2 == 1) {
                    s.mix.add(ride(r, 0.1f), at + s.eighth(1), 1.0f, 0.45f, 0.15f);
                    s.mix.add(brush(r, bright ? 0.3f : 0.24f), at, 1.0f, -0.15f, 0.2f);
                }
                if (bright ? in_bar % 2 == 0 : in_bar == 0) s.mix.add(kick(0.45f), at, 1.0f);
                break;
            case Kit::WALTZ_TICK:
            case Kit::WALTZ_BRIGHT:
                s.mix.add(woodblock(r, in_bar == 0 ? 0.16f : 0.09f), at, 1.0f, 0.35f, 0.2f);
                if (bright && in_bar == 0) s.mix.add(kick(0.35f), at, 1.0f);
                if (bright && in_bar > 0) s.mix.add(brush(r, 0.12f), at, 1.0f, -0.3f, 0.2f);
                break;
            case Kit::SLEIGH:
            case Kit::SLEIGH_BRIGHT:
                s.mix.add(jingle(r, 0.16f), at, 1.0f, 0.5f, 0.2f);
                if (bright) s.mix.add(jingle(r, 0.1f), at + s.eighth(1), 1.0f, 0.5f, 0.2f);
                if (in_bar % 2 == 0) s.mix.add(kick(0.4f), at, 1.0f);
                if (in_bar % 2 == 1) s.mix.add(brush(r, 0.22f), at, 1.0f, -0.2f, 0.25f);
                break;
        }
    }
}

std::array<Track, 2> render(const Tune& tune, const Arrangement& arrangement, int64_t seed) {
    Random random(seed);
    // The mix is sized to exactly 32 bars: 76.8 s for the lounge tune at 100 bpm, 128 beats of 0.6
    // s.
    StereoMix mix(BARS * tune.beats_per_bar * 60.0 / tune.bpm);
    Session s{tune, mix, random};
    const std::vector<Chord> chords = parse_chords(tune.chords);
    bass_line(s, chords, arrangement.bass);
    keys_part(s, chords, arrangement.keys_pattern, arrangement.keys);
    lead_part(s, arrangement.lead, arrangement.lead_octave);
    // The one part that uses the generator, so its noise does not depend on the parts before it.
    drum_part(s, arrangement.kit);
    return mix.finish(SONG_PEAK);
}

// ---- the tunes ---------------------------------------------------------------------------

// Four sections of eight bars, A A B A, with `a_end` and `a_to_bridge` the last bar of an A
// that goes back to an A and of the one that leads into the bridge.
std::string aaba(const std::string& a, const std::string& a_end, const std::string& a_to_bridge,
                 const std::string& b) {
    // `a` has to hold seven bars and `b` eight, or the chords slide away from the melody. The
    // song's last bar is `a_end`, which bass_line leads back to the first chord.
    return a + " | " + a_end + " | " + a + " | " + a_to_bridge + " | " + b + " | " + a + " | " +
           a_end;
}

// A swung lounge number in C: rising and falling turns through the ii-V's.
const Tune& lounge() {
    // The melody's string pieces join without a separator, so each piece but the last needs its
    // closing space; "r:2G5:3" would read as a rest of 2 and lose the G5.
    static const Tune TUNE{
        100.0,
        4,
        0.62,
        aaba("Cmaj7 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 G7", "C6 G7", "Gm7 C7",
             "Fmaj7 | Fm7 Bb7 | Em7 | A7 | Dm7 | D7 | Dm7 | G7"),
        "E5:3 D5 C5:2 G4:2  A4:2 C5:2 E5:3 D5  F5:3 E5 D5:2 A4:2  B4:6 r:2 "
        "G5:3 F5 E5:2 B4:2  C#5:2 E5:2 G5:3 F5  F5:2 A4:2 D5:2 B4:2  C5:6 r:2",
        "A5:2 G5 F5 E5:2 C5:2  Ab5:2 G5 F5 D5:2 Ab4:2  G5:3 E5 B4:4  C#5:2 E5:2 A5:4 "
        "A5:2 F5 E5 D5:2 C5:2  F#5:3 E5 D5:2 C5:2  F5:2 E5:2 D5:2 A4:2  B4:2 D5:2 G5:4",
    };
    return TUNE;
}

// A music-box waltz in D minor for the haunted bar.
const Tune& haunted_waltz() {
    static const Tune TUNE{
        138.0,
        3,
        0.5,
        aaba("Dm | Dm | A7 | A7 | Gm | Dm | A7", "Dm", "Dm", "F | C7 | F | Dm | Gm | Dm | E7 | A7"),
        "A4:2 D5:2 F5:2  E5:2 D5:2 A4:2  C#5:2 E5:2 G5:2  F5:2 E5:4 "
        "Bb4:2 D5:2 G5:2  F5:2 E5:2 D5:2  E5:2 C#5:2 A4:2  D5:6",
        "C5:2 F5:2 A5:2  G5:2 E5:2 C5:2  A5:2 G5 F5 C5:2  D5:4 r:2 "
        "Bb5:2 A5:2 G5:2  F5:2 E5:2 D5:2  G#4:2 B4:2 D5:2  C#5:4 E5:2",
    };
    return TUNE;
}

// A bright carol-like tune in F with sleigh bells.
const Tune& festive() {
    // "F F7" turns the second A towards the Bbmaj7 that opens the bridge, while "F C7" leads back
    // to F.
    static const Tune TUNE{
        112.0,
        4,
        0.5,
        aaba("F | Dm7 | Gm7 | C7 | F | F7 | Bb Bbm", "F C7", "F F7",
             "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | F | C7"),
        "C5:2 F5:2 A5:3 G5  F5:2 D5:2 A4:4  Bb4:2 D5:2 F5:3 E5  G5:4 E5:2 C5:2 "
        "A5:2 C6:2 A5:2 F5:2  Eb5:3 D5 C5:2 A4:2  D5:2 F5:2 Db5:2 F5:2  F5:4 E5:2 G5:2",
        "D5:2 F5:2 A5:4  Db5:2 F5:2 G5:4  C5:2 E5:2 G5:3 A5  F#5:4 D5:2 C5:2 "
        "Bb4:2 D5:2 F5:3 G5  E5:2 G5:2 Bb5:4  A5:3 G5 F5:2 C5:2  E5:4 D5:2 Bb4:2",
    };
    return TUNE;
}

// The bar's room under a game: a low hum, a murmur of voices that comes and goes, glasses.
std::array<Track, 2> ambience(int64_t seed) {
    constexpr double SECONDS = 40.0;
    Random r(seed);
    StereoMix mix(SECONDS);
    Track hum = noise(SECONDS, {0.001, 1e9, 0.001}, r, 0.5f);
    lowpass(hum, 300);
    // Running the same filter twice gives a steeper cut than once.
    lowpass(hum, 300);
    mix.add(hum, 0.0, 1.0f, 0.0f, 0.0f);
    // Voices: bands of noise in the speaking range, each swelling and fading like a far-off
    // conversation, placed around the room.
    for (int i = 0; i < 14; ++i) {
        double length = 2.0 + r.randf() * 3.0;
        Track voice = noise(length, {length * 0.3, 1e9, length * 0.4}, r, 0.5f);
        double formant = 450.0 + r.randf() * 500.0;
        bandpass(voice, formant, formant * (0.8 + r.randf() * 0.4), 2.0);
        tremolo(voice, 3.0 + r.randf() * 2.0, 0.6);  // syllables
        mix.add(voice, r.randf() * SECONDS, 0.5f, r.randf_range(-0.8f, 0.8f), 0.5f);
    }
    for (int i = 0; i < 12; ++i)  // the odd glass set down somewhere
        mix.add(bell(midi_hz(r.randi_range(86, 96)), 0.5, 0.05f), r.randf() * SECONDS, 1.0f,
                r.randf_range(-0.9f, 0.9f), 0.6f);
    return mix.finish(AMBIENT_PEAK);
}

}  // namespace

std::vector<Song> songs() {
    // Lead parts sit on one side, keys on the other or in the middle, so that they cover each
    // other less; bass_line puts the bass in the centre.
    const Part vibes{vibraphone, 0.5f, 0.25f, 0.35f};
    const Part epiano{electric_piano, 0.3f, -0.35f, 0.25f};
    const Part marimba_left{marimba, 0.35f, -0.4f, 0.2f};
    const Part glock{glockenspiel, 0.45f, 0.15f, 0.35f};
    const Part box{music_box, 0.5f, 0.2f, 0.4f};
    const Part organ_pah{organ, 0.22f, -0.3f, 0.3f};
    const Part harpsichord_lead{harpsichord, 0.45f, 0.2f, 0.3f};
    // The harpsichord appears twice in one song, so the pattern is much quieter than the lead and
    // on the other side.
    const Part harpsichord_arp{harpsichord, 0.25f, -0.4f, 0.25f};
    const Part pad{warm_pad, 0.3f, 0.0f, 0.4f};
    const Part celesta_lead{celesta, 0.5f, 0.2f, 0.4f};
    const Part pizzicato_arp{pizzicato, 0.35f, -0.4f, 0.25f};

    std::vector<Song> out;
    // Paths are relative to the sounds folder; main creates only its music subfolder, so another
    // subfolder would have to be made there first.
    out.push_back(
        {"music/table_song.ogg",
         render(lounge(), {Bass::WALK, Keys::CHARLESTON, epiano, vibes, 0, Kit::SWING}, 1)});
    // The glockenspiel lead is moved up by 12, so the opening E5 goes from 76 to 88.
    out.push_back(
        {"music/shop_song.ogg",
         render(lounge(),
                {Bass::BOUNCE, Keys::ARPEGGIO, marimba_left, glock, 12, Kit::SWING_BRIGHT}, 2)});
    out.push_back({"music/TarnavelHalloweenUpdateMain-LOOP.ogg",
                   render(haunted_waltz(),
                          {Bass::WALTZ, Keys::WALTZ, organ_pah, box, 0, Kit::WALTZ_TICK}, 3)});
    out.push_back({"music/TarnavelHalloweenUpdateShop-LOOP.ogg",
                   render(haunted_waltz(),
                          {Bass::WALTZ, Keys::ARPEGGIO, harpsichord_arp, harpsichord_lead, 0,
                           Kit::WALTZ_BRIGHT},
                          4)});
    out.push_back(
        {"music/TarnavelChristmasUpdateMain-LOOP.ogg",
         render(festive(), {Bass::TWO_FEEL, Keys::PAD, pad, celesta_lead, 0, Kit::SLEIGH}, 5)});
    out.push_back(
        {"music/TarnavelChristmasUpdateShop-LOOP.ogg",
         render(festive(),
                {Bass::BOUNCE, Keys::ARPEGGIO, pizzicato_arp, glock, 12, Kit::SLEIGH_BRIGHT}, 6)});
    out.push_back({"ambient.ogg", ambience(7)});
    return out;
}

}  // namespace sound_gen

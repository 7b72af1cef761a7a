/*
 * Builds the game's sound effects from code and offers them as one table of named entries, each
 * with a level figure and a function that makes its Track. Small helpers shape basic tones, noise
 * and bells into knocks, blips, thumps and rushes, and the makers layer these with mix() at
 * offsets in seconds. Filters change a track in place, so whether one is applied before or after a
 * mix decides which layers it touches. Makers that need chance draw from the Random they are
 * handed, so their result depends on its state and on the order of the draws.
 */
#include "tools/sound_gen/effects.h"

#include <cmath>
#include <initializer_list>

#include "tools/sound_gen/voices.h"

namespace sound_gen {

namespace {

using engine::Random;

// A hard, short knock: noise through a resonant band around `hz`.
Track click(Random& r, double hz, double decay, float amp = 1.0f, double q = 4.0) {
    // The noise lasts six times the decay, so it has died away before the track ends: a decay of
    // 0.004 gives 0.024 seconds. The same frequency is passed twice to the band filter below,
    // which keeps the band still.
    Track t = noise(decay * 6, {0.0005, decay, 0.002}, r, amp);
    bandpass(t, hz, hz, q);
    return t;
}

// A pitched blip that falls away over `decay` seconds.
Track blip(Wave wave, double from_hz, double to_hz, double seconds, double decay,
           float amp = 1.0f) {
    // `seconds` sets the length of the track and `decay` how fast it fades within it, so a decay
    // well below the length gives a pluck with a quiet tail.
    return tone(wave, from_hz, to_hz, seconds, {0.002, decay, 0.01}, amp);
}

// A low, soft thump, the body of drops and cushions.
Track thump(double from_hz, double to_hz, double seconds, float amp = 1.0f) {
    // The decay follows the length, so a thump of 0.3 seconds fades with a decay of 0.1.
    return tone(Wave::SINE, from_hz, to_hz, seconds, {0.002, seconds / 3, 0.01}, amp);
}

// A breathy rush: noise whose band glides from `from_hz` to `to_hz`, swelling then fading.
Track whoosh(Random& r, double from_hz, double to_hz, double seconds, float amp = 1.0f) {
    // The envelope times are shares of the length, 0.95 of it in all, so a rush keeps its shape
    // whether it is short or long.
    Track t = noise(seconds, {seconds * 0.4, seconds * 0.25, seconds * 0.3}, r, amp);
    bandpass(t, from_hz, to_hz, 2.5);
    return t;
}

// Notes struck one after another, `step` seconds apart, each ringing for `ring` seconds.
Track arpeggio(std::initializer_list<double> notes, double step, double ring, Wave wave,
               float amp = 1.0f) {
    // Starts empty and grows as notes are mixed in. The length is the last note's start plus its
    // ring: three notes with a step of 0.07 and a ring of 0.3 take 0.14 + 0.3 = 0.44 seconds.
    Track out;
    double at = 0.0;
    for (double n : notes) {
        // Notes are MIDI numbers, where 69 is 440 Hz. The same pitch at both ends means that a
        // note does not glide.
        out.mix(blip(wave, midi_hz(n), midi_hz(n), ring, ring / 3, amp), at);
        at += step;
    }
    return out;
}

// Like arpeggio, but struck on the bell voice. With a single note the step has no effect.
Track bells(std::initializer_list<double> notes, double step, double ring, float amp = 1.0f) {
    Track out;
    double at = 0.0;
    for (double n : notes) {
        out.mix(bell(midi_hz(n), ring, amp), at);
        at += step;
    }
    return out;
}

// A coin's two-note glint.
Track coin_glint(double low_note, double high_note) {
    Track t = blip(Wave::SQUARE, midi_hz(low_note), midi_hz(low_note), 0.07, 0.05, 0.5f);
    // The high note enters at 0.06, just before the low one ends at 0.07, so there is no gap
    // between them. The filter comes after the mix and softens the square waves of both.
    t.mix(blip(Wave::SQUARE, midi_hz(high_note), midi_hz(high_note), 0.3, 0.09, 0.5f), 0.06);
    lowpass(t, 6000);
    return t;
}

// Scattered small clicks, for rattles, cracks and crackles.
Track scatter(Random& r, int count, double seconds, double hz, double decay, float amp = 1.0f) {
    Track out(seconds);
    for (int i = 0; i < count; ++i) {
        // Clicks start within the first 80% of the track, which leaves room for the last ones to
        // ring. Later ones are quieter: a click at half the length gets 0.5 of the level, and one
        // at the latest start 0.2.
        double at = r.randf() * seconds * 0.8;
        float fade = float(1.0 - at / seconds);
        out.mix(click(r, hz * r.randf_range(0.8f, 1.25f), decay, amp * fade), at);
    }
    return out;
}

// Only the noise goes through the low-pass; the thump and the click are mixed in afterwards, so
// the 2000 Hz click at the front keeps its edge. The thump falls to 40% of its starting pitch,
// from 70 to 28 Hz for a body of 70.
Track explosion(Random& r, double seconds, double body_hz) {
    Track t = noise(seconds, {0.004, seconds / 4, 0.05}, r);
    lowpass(t, 900);
    t.mix(thump(body_hz, body_hz * 0.4, seconds * 0.7, 1.2f));
    t.mix(click(r, 2000, 0.01, 0.6f, 1.0));
    return t;
}

// Each medal up rings longer and higher, so they tell apart by ear as well as by notes.
Track medal(std::initializer_list<double> notes, double ring, double shimmer) {
    Track t = bells(notes, 0.09, ring, 0.6f);
    // `shimmer` is both switch and loudness: 0 leaves the high run out. It starts at 0.3, after
    // the last strike even of a four-note medal, which comes at 3 * 0.09 = 0.27.
    if (shimmer > 0)
        t.mix(arpeggio({96, 100, 103, 108}, 0.05, 0.3, Wave::SINE, float(shimmer)), 0.3);
    return t;
}

Track make_ball_on_ball(Random& r) {
    Track t = click(r, 3800, 0.004, 1.0f, 2.0);
    t.mix(blip(Wave::SINE, 2300, 2100, 0.05, 0.012, 0.5f));
    return t;
}

Track make_ball_on_wall(Random& r) {
    Track t = thump(130, 70, 0.16);
    Track n = noise(0.1, {0.001, 0.02, 0.01}, r, 0.5f);
    // Filtered on its own before the mix, so the thump is left as it is.
    lowpass(n, 700);
    t.mix(n);
    return t;
}

Track make_ball_pocket(Random& r) {
    Track t = thump(190, 55, 0.3);
    t.mix(click(r, 900, 0.01, 0.5f), 0.0);
    return t;
}

Track make_tesla(Random& r) {
    Track t = tone(Wave::SQUARE, 60, 55, 0.45, {0.005, 0.2, 0.05}, 0.4f);
    Track crackle = noise(0.45, {0.002, 0.15, 0.05}, r);
    highpass(crackle, 2500);
    // Works in blocks of 900 samples and cuts the middle one of every three to a fifth: samples 0
    // to 899 are full, 900 to 1799 quiet, 1800 to 2699 full again. It is done before the mix so
    // that the hum underneath stays steady.
    for (std::size_t i = 0; i < crackle.samples.size(); ++i)  // bursts, like arcing
        if ((i / 900) % 3 == 1) crackle.samples[i] *= 0.2f;
    t.mix(crackle);
    return t;
}

Track make_mix_balls(Random& r) {
    Track t;
    // Six shakes of 0.08 seconds start 0.09 apart, which leaves a short gap between them. The last
    // runs from 0.45 to 0.53, so the bell at 0.55 comes just after it.
    for (int i = 0; i < 6; ++i) {
        Track shake = noise(0.08, {0.01, 0.03, 0.02}, r, 0.6f);
        bandpass(shake, 5000, 5000, 1.5);
        t.mix(shake, i * 0.09);
    }
    t.mix(bell(midi_hz(88), 0.6, 0.5f), 0.55);
    return t;
}

Track make_gacha(Random& r) {
    Track t;
    double at = 0.0;
    for (int i = 0; i < 7; ++i) {
        t.mix(click(r, 2500, 0.004, 0.7f), at);
        // The gaps shrink from 0.09 to 0.03, so the clicks speed up: the last falls at 0.39 and
        // `at` ends at 0.42, which puts the bells at 0.47. More than nine clicks would bring the
        // gap to zero and then below it.
        at += 0.09 - i * 0.01;
    }
    t.mix(bells({84, 91}, 0.08, 0.7, 0.6f), at + 0.05);
    return t;
}

}  // namespace

// The table is built once, on the first call, and the reference stays good for the rest of the
// program. No sound is made here; that happens when an entry's function is called. Entries whose
// function leaves its Random unnamed draw nothing from it, so they sound the same each time.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> ALL = {
        // Table and balls.
        {"ball_on_ball", 0.3f, make_ball_on_ball},
        {"ball_on_wall", 0.6f, make_ball_on_wall},
        {"ball_spawn", 0.6f,
         [](Random&) {
             Track t = blip(Wave::SINE, 300, 900, 0.14, 0.06);
             t.mix(bell(midi_hz(91), 0.3, 0.25f), 0.05);
             return t;
         }},
        {"ball_pocket", 0.7f, make_ball_pocket},
        {"ball_pocket_rattle", 0.4f, [](Random& r) { return scatter(r, 7, 0.35, 1300, 0.006); }},
        {"ball_pocket_gravity", 0.6f,
         [](Random& r) {
             Track t = whoosh(r, 300, 2200, 0.6);
             t.mix(tone(Wave::SINE, 200, 700, 0.6, {0.2, 0.3, 0.15}, 0.3f));
             return t;
         }},
        {"player_ball_shoot", 0.7f,
         [](Random& r) {
             Track t = click(r, 2600, 0.003, 1.0f, 1.5);
             t.mix(thump(170, 110, 0.08, 0.8f));
             return t;
         }},
        {"score", 0.45f, [](Random&) { return blip(Wave::TRIANGLE, 880, 880, 0.12, 0.04); }},
        {"score_base", 0.3f,
         [](Random&) {
             Track t = blip(Wave::SINE, 220, 220, 0.15, 0.06);
             t.mix(blip(Wave::SINE, 330, 330, 0.15, 0.05, 0.5f));
             return t;
         }},
        {"boom", 0.8f, [](Random& r) { return explosion(r, 0.9, 70); }},
        {"bomb", 0.8f, [](Random& r) { return explosion(r, 0.6, 90); }},
        {"buff_spawn", 0.5f,
         [](Random& r) {
             Track t = tone(Wave::SINE, 400, 1300, 0.3, {0.05, 0.12, 0.05}, 0.7f);
             t.mix(whoosh(r, 2000, 5000, 0.3, 0.3f));
             return t;
         }},
        {"buff_land", 0.5f,
         [](Random&) {
             return bells({88, 95}, 0.05, 0.35);
         }},
        {"heartbreak", 0.6f,
         [](Random& r) {
             Track t = scatter(r, 4, 0.08, 1800, 0.005);
             t.mix(arpeggio({76, 71, 67}, 0.12, 0.3, Wave::TRIANGLE, 0.6f), 0.05);
             return t;
         }},
        // Abilities.
        {"bush_ball", 0.5f,
         [](Random& r) {
             Track t = noise(0.35, {0.02, 0.15, 0.05}, r);
             bandpass(t, 3000, 2200, 1.2);
             tremolo(t, 18, 0.8);
             return t;
         }},
        {"cat_ball", 0.5f,
         [](Random&) {
             // A decay of 1e9 seconds is in effect none, so the rising half holds its level up to
             // the join. The falling half starts at 0.18, where the first ends, and at the same
             // 820 Hz, so the two are heard as one call. The band filter then runs once over the
             // whole.
             Track up = tone(Wave::SAW, 500, 820, 0.18, {0.03, 1e9, 0.001}, 0.6f);
             Track down = tone(Wave::SAW, 820, 420, 0.3, {0.001, 0.2, 0.1}, 0.6f);
             up.mix(down, 0.18);
             bandpass(up, 1100, 900, 1.5);
             return up;
         }},
        {"cauldron_ball", 0.5f,
         [](Random& r) {
             Track t(0.7);
             // Made 0.7 seconds long from the start; bubbles begin by 0.6 and last 0.06, so they
             // fit inside it.
             for (int i = 0; i < 9; ++i) {
                 // Drawn once into a variable because both ends of the glide use it: each bubble
                 // rises to 2.5 times its own starting pitch.
                 double hz = r.randf_range(250, 500);
                 t.mix(blip(Wave::SINE, hz, hz * 2.5, 0.06, 0.03, 0.6f), r.randf() * 0.6);
             }
             return t;
         }},
        {"dog_ball", 0.6f,
         [](Random&) {
             Track bark = tone(Wave::SAW, 320, 160, 0.14, {0.005, 0.06, 0.03}, 0.7f);
             lowpass(bark, 1400, 1.5);
             // A fresh track takes both barks, since `bark` itself is the source of each copy. The
             // second comes at 0.2, after a pause of 0.06, and a little quieter.
             Track t;
             t.mix(bark);
             t.mix(bark, 0.2, 0.8f);
             return t;
         }},
        {"drill_ball", 0.45f,
         [](Random& r) {
             Track t = tone(Wave::SQUARE, 110, 150, 0.6, {0.02, 1e9, 0.1}, 0.4f, 22, 0.08);
             Track grind = noise(0.6, {0.02, 1e9, 0.1}, r, 0.4f);
             bandpass(grind, 1800, 2600, 2.0);
             t.mix(grind);
             lowpass(t, 5000);
             return t;
         }},
        {"egg_ball", 0.6f,
         [](Random& r) {
             Track t = scatter(r, 5, 0.1, 2200, 0.004);
             t.mix(blip(Wave::SINE, 600, 300, 0.1, 0.03, 0.5f), 0.08);
             return t;
         }},
        {"fireball_ball", 0.6f,
         [](Random& r) {
             Track t = whoosh(r, 400, 1200, 0.7);
             // The low-pass dulls only the rush; the crackle is added afterwards and stays bright.
             lowpass(t, 2500);
             t.mix(scatter(r, 12, 0.7, 3000, 0.003, 0.5f));
             return t;
         }},
        {"flowerbush_ball", 0.5f,
         [](Random&) {
             return arpeggio({84, 88, 91}, 0.07, 0.3, Wave::TRIANGLE);
         }},
        {"gacha_ball", 0.6f, make_gacha},
        {"ghost_ball", 0.45f,
         [](Random& r) {
             Track t = tone(Wave::SINE, 420, 360, 0.9, {0.3, 1e9, 0.4}, 0.7f, 5, 0.03);
             Track breath = noise(0.9, {0.3, 1e9, 0.4}, r, 0.2f);
             bandpass(breath, 800, 600, 1.0);
             t.mix(breath);
             return t;
         }},
        {"lightbulb_ball", 0.5f,
         [](Random&) {
             Track t = bell(midi_hz(96), 0.4, 0.7f);
             t.mix(tone(Wave::SQUARE, 120, 120, 0.2, {0.005, 0.08, 0.05}, 0.15f));
             return t;
         }},
        {"rat_ball", 0.4f,
         [](Random&) {
             Track t = tone(Wave::SINE, 2500, 3400, 0.06, {0.005, 1e9, 0.02}, 0.7f);
             // The first squeak ends at 0.06 and the second starts at 0.1, so they are heard as
             // two.
             t.mix(tone(Wave::SINE, 2800, 3600, 0.08, {0.005, 1e9, 0.03}, 0.7f), 0.1);
             return t;
         }},
        {"scrap_ball", 0.5f,
         [](Random& r) {
             Track t = fm(330, 0.4, 1.41, 3.0, {0.001, 0.08, 0.05});
             t.mix(fm(517, 0.3, 2.76, 2.0, {0.001, 0.05, 0.05}, 0.6f), 0.03);
             t.mix(click(r, 4000, 0.005, 0.5f));
             return t;
         }},
        {"star_ball", 0.5f,
         [](Random&) {
             return bells({84, 88, 91, 96}, 0.06, 0.5);
         }},
        {"tesla_ball", 0.5f, make_tesla},
        {"tornado_ball", 0.5f,
         [](Random& r) {
             Track t = whoosh(r, 300, 1500, 0.9);
             // This rush glides down while the first glides up, and only this one is given the
             // tremolo, since it is applied before the mix.
             Track whirl = whoosh(r, 900, 400, 0.9, 0.6f);
             tremolo(whirl, 7, 0.6);
             t.mix(whirl);
             return t;
         }},
        {"ufo_ball", 0.45f,
         [](Random&) {
             return tone(Wave::SINE, 500, 900, 0.7, {0.05, 1e9, 0.15}, 0.8f, 9, 0.12);
         }},
        {"zombie_ball", 0.5f,
         [](Random&) {
             Track t = tone(Wave::SAW, 130, 90, 0.75, {0.08, 1e9, 0.2}, 0.7f, 4, 0.04);
             lowpass(t, 700, 2.0);
             return t;
         }},
        // Money.
        {"coin", 0.5f, [](Random&) { return coin_glint(83, 88); }},
        {"coin_base", 0.3f, [](Random&) { return blip(Wave::SINE, 660, 660, 0.1, 0.04); }},
        {"coin_uppitchable", 0.45f,
         [](Random&) { return blip(Wave::TRIANGLE, midi_hz(88), midi_hz(88), 0.15, 0.05); }},
        {"coin_win", 0.55f,
         [](Random&) {
             Track t = coin_glint(83, 88);
             // The second glint begins on the note the first one ended on, 88, and climbs further
             // to 95.
             t.mix(coin_glint(88, 95), 0.12);
             t.mix(bells({100}, 0.1, 0.5, 0.4f), 0.25);
             return t;
         }},
        {"coin_sell", 0.55f,
         [](Random& r) {
             Track t = click(r, 1500, 0.01, 0.6f);
             t.mix(coin_glint(86, 91), 0.05);
             t.mix(bell(midi_hz(91), 0.5, 0.5f), 0.12);
             return t;
         }},
        {"coin_lose", 0.5f,
         [](Random&) {
             return arpeggio({83, 78, 71}, 0.08, 0.2, Wave::SQUARE, 0.5f);
         }},
        {"coin_extra_shots", 0.5f,
         [](Random&) {
             Track t = coin_glint(83, 88);
             t.mix(tone(Wave::TRIANGLE, 500, 1500, 0.2, {0.01, 0.1, 0.05}, 0.5f), 0.1);
             return t;
         }},
        // Shop.
        {"enter_shop", 0.5f,
         [](Random&) {
             return bells({88, 84}, 0.18, 0.8);
         }},
        {"pickup_ball", 0.5f, [](Random&) { return blip(Wave::SINE, 400, 750, 0.09, 0.04); }},
        {"drop_ball", 0.55f,
         [](Random& r) {
             Track t = blip(Wave::SINE, 650, 300, 0.11, 0.04);
             t.mix(click(r, 1200, 0.005, 0.4f), 0.06);
             return t;
         }},
        {"mix_balls", 0.5f, make_mix_balls},
        // Screens and controls.
        {"slide", 0.35f, [](Random& r) { return whoosh(r, 700, 2500, 0.25); }},
        {"button_pos", 0.45f, [](Random&) { return blip(Wave::TRIANGLE, 660, 990, 0.07, 0.03); }},
        {"button_neg", 0.45f,
         [](Random&) {
             Track t = blip(Wave::SQUARE, 330, 220, 0.1, 0.04, 0.6f);
             lowpass(t, 2500);
             return t;
         }},
        {"speech", 0.35f,
         [](Random&) {
             Track t = blip(Wave::SAW, 520, 480, 0.05, 0.02);
             bandpass(t, 1200, 1000, 2.0);
             return t;
         }},
        {"speech_popup", 0.45f, [](Random&) { return blip(Wave::SINE, 500, 820, 0.1, 0.04); }},
        {"achievement_popup", 0.55f,
         [](Random&) {
             return bells({72, 76, 79, 84}, 0.08, 0.6);
         }},
        {"win", 0.6f,
         [](Random&) {
             Track t = arpeggio({72, 76, 79}, 0.1, 0.3, Wave::TRIANGLE);
             // The chord enters at 0.3, where a fourth note of the run would fall, and adds the
             // upper octave, 84. Each voice is kept at 0.4 because four sound together.
             for (double n : {72.0, 76.0, 79.0, 84.0})
                 t.mix(tone(Wave::TRIANGLE, midi_hz(n), midi_hz(n), 0.9, {0.01, 0.4, 0.2}, 0.4f),
                       0.3);
             return t;
         }},
        {"lose", 0.55f,
         [](Random&) {
             Track t = arpeggio({67, 63, 60}, 0.16, 0.4, Wave::TRIANGLE);
             // Enters at 0.48, one step after the last of the three notes (0, 0.16, 0.32), and
             // sinks from note 55 to 53 as the close of the falling line.
             t.mix(tone(Wave::TRIANGLE, midi_hz(55), midi_hz(53), 0.9, {0.01, 0.4, 0.3}, 0.8f),
                   0.48);
             lowpass(t, 3000);
             return t;
         }},
        {"place_sticker", 0.55f,
         [](Random& r) {
             Track t = thump(240, 140, 0.1);
             t.mix(click(r, 2000, 0.004, 0.4f));
             return t;
         }},
        {"remove_sticker", 0.5f,
         [](Random& r) {
             Track t = whoosh(r, 3000, 900, 0.18);
             // Starts at 0.14, before the rush ends at 0.18, so the pop overlaps its tail.
             t.mix(blip(Wave::SINE, 700, 350, 0.08, 0.03, 0.6f), 0.14);
             return t;
         }},
        // Daily challenge medals, bronze to diamond.
        {"bronze_medal", 0.5f, [](Random&) { return medal({76}, 0.7, 0.0); }},
        {"silver_medal", 0.5f,
         [](Random&) {
             return medal({79, 83}, 1.0, 0.0);
         }},
        {"gold_medal", 0.55f,
         [](Random&) {
             return medal({84, 88, 91}, 1.45, 0.0);
         }},
        {"diamond_medal", 0.6f,
         [](Random&) {
             // The only medal with a shimmer. Its fourth bell is struck at 0.27 and rings for 2
             // seconds, about 2.27 in all, against 0.7 for bronze.
             return medal({86, 91, 95, 98}, 2.0, 0.3);
         }},
    };
    return ALL;
}

}  // namespace sound_gen

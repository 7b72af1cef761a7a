#pragma once
// Songs written as text: chord symbols bar by bar ("Cmaj7 | Dm7 G7 | ...") and melodies as notes
// with lengths in eighths ("E5:3 D5 C5:2 r:2"), so a tune reads like a lead sheet.

#include <string>
#include <vector>

namespace sound_gen {

struct Chord {
    int root = 0;                // MIDI note of the bass root, in the second octave
    std::vector<int> voicing;    // chord tones as MIDI notes, close around middle C
    std::vector<int> intervals;  // semitones above the root
    double at = 0.0;             // start, in bars
    double length = 1.0;         // in bars
};

struct Note {
    int pitch = 0;        // MIDI note; 0 is a rest
    double at = 0.0;      // start, in eighths from the start of the line
    double length = 1.0;  // in eighths
};

/// Bars separated by "|"; the chords of one bar share it evenly. An unknown symbol is logged and
/// read as a major triad.
std::vector<Chord> parse_chords(const std::string& sheet);
/// Space-separated notes "NAME[#|b]OCTAVE[:EIGHTHS]" or rests "r[:EIGHTHS]", one eighth when no
/// length is given.
std::vector<Note> parse_melody(const std::string& line);
/// The MIDI number of a note name like "C#4" (60 is C4); -1 when it is not one.
int note_number(const std::string& name);

}  // namespace sound_gen

/*
 * Turns the text of a tune into timed chords and notes. parse_chords splits a sheet into bars and
 * hands each symbol to make_chord, which works out a bass root, the intervals and a close voicing;
 * parse_melody adds up lengths word by word to place each note. Both read letters through
 * read_pitch_class, which moves a cursor past what it used, so the chord quality or the octave
 * starts right there. Bad text does not stop a parse: it is logged and replaced by a major triad,
 * a rest or a length of one eighth.
 */
#include "tools/sound_gen/notation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/log.h"

namespace sound_gen {

namespace {

constexpr int BASS_LOW = 36;   // C2
constexpr int VOICE_LOW = 55;  // G3: chord tones sit from here up one octave

int pitch_class(char letter) {
    static const std::map<char, int> CLASSES{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
    auto it = CLASSES.find(char(std::toupper(letter)));
    return it == CLASSES.end() ? -1 : it->second;
}

// Reads a letter and an optional sharp or flat from `text` at `at`; -1 when there is no letter.
int read_pitch_class(const std::string& text, std::size_t& at) {
    if (at >= text.size()) return -1;
    int pc = pitch_class(text[at]);
    if (pc < 0) return -1;
    ++at;
    if (at < text.size() && text[at] == '#') ++pc, ++at;
    if (at < text.size() && text[at] == 'b') --pc, ++at;
    // Adding 12 first keeps the remainder from going negative: Cb is -1 and wraps to 11, B# is 12
    // and wraps to 0.
    return (pc + 12) % 12;
}

// The returned reference points into a static table and stays valid. Every list starts at 0 and
// has at least three entries, which bass_line relies on when it reads intervals 1 and 2.
const std::vector<int>& quality_intervals(const std::string& quality) {
    static const std::map<std::string, std::vector<int>> QUALITIES{{"", {0, 4, 7}},
                                                                   {"m", {0, 3, 7}},
                                                                   {"7", {0, 4, 7, 10}},
                                                                   {"maj7", {0, 4, 7, 11}},
                                                                   {"m7", {0, 3, 7, 10}},
                                                                   {"6", {0, 4, 7, 9}},
                                                                   {"m6", {0, 3, 7, 9}},
                                                                   {"dim", {0, 3, 6, 9}},
                                                                   {"m7b5", {0, 3, 6, 10}},
                                                                   {"9", {0, 4, 7, 10, 14}},
                                                                   {"maj9", {0, 4, 7, 11, 14}},
                                                                   {"m9", {0, 3, 7, 10, 14}},
                                                                   {"sus4", {0, 5, 7}},
                                                                   {"add9", {0, 4, 7, 14}}};
    auto it = QUALITIES.find(quality);
    if (it != QUALITIES.end()) return it->second;
    engine::Log::warn("Unknown chord quality [%s]: playing a major triad", quality);
    return QUALITIES.at("");
}

Chord make_chord(const std::string& symbol) {
    std::size_t at = 0;
    int pc = read_pitch_class(symbol, at);
    Chord chord;
    if (pc < 0) {
        engine::Log::warn("Unknown chord [%s]: playing C", symbol);
        pc = 0;
        // Skipping the rest of the symbol leaves an empty quality, so a bad root gives a plain C
        // triad and no second warning.
        at = symbol.size();
    }
    chord.root = BASS_LOW + pc;
    chord.intervals = quality_intervals(symbol.substr(at));
    for (int interval : chord.intervals) {
        // Moves each tone by octaves into 55 to 66; the second remainder handles negative
        // differences. For C major, 0, 4 and 7 become 60, 64 and 55, sorted below to 55, 60, 64.
        int note = VOICE_LOW + ((pc + interval - VOICE_LOW) % 12 + 12) % 12;
        chord.voicing.push_back(note);
    }
    std::sort(chord.voicing.begin(), chord.voicing.end());
    return chord;
}

}  // namespace

int note_number(const std::string& name) {
    std::size_t at = 0;
    int pc = read_pitch_class(name, at);
    if (pc < 0 || at >= name.size()) return -1;
    // "Cb" and "B#" belong to the octave of their letter.
    int letter = pitch_class(name[0]);
    // Cb4 has pitch class 11 but must sit just below C4: 12 * (4 + 1 - 1) + 11 = 59, the same as
    // B3.
    int octave_shift = (letter == 0 && pc == 11) ? -1 : (letter == 11 && pc == 0) ? 1 : 0;
    std::string octave = name.substr(at);
    if (octave.empty() || !std::isdigit(static_cast<unsigned char>(octave[0]))) return -1;
    return 12 * (std::atoi(octave.c_str()) + 1 + octave_shift) + pc;
}

std::vector<Chord> parse_chords(const std::string& sheet) {
    std::vector<Chord> out;
    std::stringstream bars(sheet);
    std::string bar;
    // The index counts empty bars too, so a bar without symbols adds no chord but still takes up
    // its time.
    for (int index = 0; std::getline(bars, bar, '|'); ++index) {
        std::stringstream words(bar);
        std::vector<std::string> symbols;
        for (std::string word; words >> word;) symbols.push_back(word);
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            Chord chord = make_chord(symbols[i]);
            // "Dm7 G7" in bar 6, counted from 0, gives two chords of length 0.5, at 6.0 and 6.5.
            chord.length = 1.0 / double(symbols.size());
            chord.at = index + double(i) * chord.length;
            out.push_back(std::move(chord));
        }
    }
    return out;
}

std::vector<Note> parse_melody(const std::string& line) {
    std::vector<Note> out;
    std::stringstream words(line);
    double at = 0.0;
    for (std::string word; words >> word;) {
        std::size_t colon = word.find(':');
        Note note;
        note.at = at;
        note.length =
            colon == std::string::npos ? 1.0 : std::strtod(word.c_str() + colon + 1, nullptr);
        // Written as a negated test so that NaN fails too, along with zero, negative and
        // unreadable lengths.
        if (!(note.length > 0.0)) {
            engine::Log::warn("Note [%s] has no length: one eighth", word);
            note.length = 1.0;
        }
        std::string name = word.substr(0, colon);
        if (name != "r") {
            note.pitch = note_number(name);
            if (note.pitch < 0) {
                engine::Log::warn("Unknown note [%s]: resting", name);
                note.pitch = 0;
            }
        }
        // Rests and unknown names move the clock on but are not stored; even Cb0 is 11, so 0 is
        // free to mean silence.
        at += note.length;
        if (note.pitch > 0) out.push_back(note);
    }
    return out;
}

}  // namespace sound_gen

/*
 * Turns written parts into sound, with one word for each quaver and a total length set by the
 * chords given at construction. melody, accompany and beat read their part with stepsOf, which
 * repeats it over the whole tune, then synthesize its notes and hand them to place. That adds them
 * to both wave_ and stereo_, so each call mixes one more part into what is there. Pitches stay
 * whole semitones above C0 until hertzOf turns them into frequencies.
 */
#include "authoring/sound/Tune.h"

#include <cctype>
#include <cmath>
#include <map>

#include "authoring/Error.h"

namespace authoring {
namespace {

constexpr int octave = 12;
// A4 in semitones above C0: 4 * 12 + 9 = 57.
constexpr int concertA = 4 * octave + 9;

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    // The views point into `text`, which must outlive them. At the last word find gives npos, and
    // substr cuts the count to what is left.
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != text.npos;) {
        words.push_back(text.substr(start, text.find(' ', start) - start));
        start += words.back().size();
    }
    return words;
}

[[noreturn]] void reject(std::string_view text, const char* fault) {
    throw Error("in a tune, \"" + std::string(text) + "\" " + fault);
}

/// Takes a letter and its sharp or flat off the front of `word`; gives semitones above C.
int takeNoteName(std::string_view& word) {
    // The place in this string is the semitone: C is 0, E 4, F 5 and B 11, with a space for each
    // black key. `word` must not be empty. "Bb" gives 11 - 1 = 10, and "Cb" gives -1.
    const std::size_t natural = std::string_view("C D EF G A B").find(word.front());
    if (natural == word.npos) {
        reject(word, "is not a note");
    }
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') - word.starts_with('b');
    word.remove_prefix(std::abs(accidental));
    return static_cast<int>(natural) + accidental;
}

int semitonesOf(std::string_view pitch) {
    std::string_view rest = pitch;
    const int note = takeNoteName(rest);
    if (rest.size() != 1 || !std::isdigit(rest.front())) {
        reject(pitch, "has no octave");
    }
    return note + octave * (rest.front() - '0');
}

float hertzOf(int semitones) {
    return 440.0f * std::exp2(static_cast<float>(semitones - concertA) / octave);
}

int aboveRoot(char degree, bool minor) {
    const int third = minor ? 3 : 4;
    switch (degree) {
        case '1':
            return 0;
        case '3':
            return third;
        case '5':
            return 7;
        case '8':
            return octave;
        case '0':
            return octave + third;
        default:
            reject({&degree, 1}, "is not a note of a chord");
    }
}

}  // namespace

float hertzOf(std::string_view pitch) {
    return hertzOf(semitonesOf(pitch));
}

Tune::Tune(const Metre& metre, std::string_view chords) : metre_(metre) {
    for (std::string_view word : wordsOf(chords)) {
        const int root = takeNoteName(word);
        // takeNoteName has moved `word` past the root, so "F#m" leaves "m" here, with a root of 6.
        chords_.push_back({root, word == "m"});
    }
}

float Tune::seconds() const {
    return timeOf(quaverCount());
}

float Tune::timeOf(int quaver) const {
    // A quaver lasts 30 / tempo seconds. At tempo 120 and swing 0.2, quaver 3 starts at 3.2 * 0.25
    // = 0.8 seconds.
    return (static_cast<float>(quaver) + (quaver % 2 == 1 ? metre_.swing : 0.0f)) * 30.0f /
           metre_.tempo;
}

std::vector<Tune::Step> Tune::stepsOf(std::string_view part) const {
    std::vector<std::string_view> quavers;
    for (const std::string_view word : wordsOf(part)) {
        // Bar lines are checked but not stored, so a "-" can hold a note across one.
        if (word != "|") {
            quavers.push_back(word);
        } else if (quavers.size() % quaversPerBar() != 0) {
            reject(part, "has a bar of the wrong length");
        }
    }
    // The part must go into the tune a whole number of times: 12 quavers fit a tune of 24, but 9
    // do not.
    if (quavers.empty() || quaverCount() % quavers.size() != 0) {
        reject(part, "does not fit its chords");
    }

    std::vector<Step> steps;
    for (int quaver = 0; quaver < quaverCount(); ++quaver) {
        const std::string_view word = quavers[quaver % quavers.size()];
        if (word == "-" && !steps.empty()) {
            ++steps.back().length;
        } else if (word != ".") {
            steps.push_back({word, quaver, 1});
        }
    }
    return steps;
}

void Tune::place(const Wave& sound, float startTime, float level, float across) {
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(across) <= 1.0f)) {
        throw Error("a part of a tune is placed beyond the stereo field");
    }
    wave_.add(sound, startTime, level);
    // The squares of the two gains add up to 2 wherever the part is placed: 1 and 1 in the centre,
    // 0 and 2 at the far right.
    stereo_.left.add(sound, startTime, level * std::sqrt(1.0f - across));
    stereo_.right.add(sound, startTime, level * std::sqrt(1.0f + across));
}

void Tune::play(const Timbre& timbre, float level, float across, std::string_view part,
                auto pitchesOf) {
    constexpr float offBeatLevel = 0.8f;
    constexpr float heldShare = 0.9f;

    // By pitch and length: most notes come many times.
    std::map<std::pair<int, int>, Wave> notes;
    for (const Step& step : stepsOf(part)) {
        // Doubling makes the quaver even, which keeps swing out of the length. A note can then be
        // shared by steps on and off the beat.
        const float length = heldShare * timeOf(2 * step.length) / 2;
        for (const int pitch : pitchesOf(step)) {
            const auto [note, isNew] = notes.try_emplace({pitch, step.length});
            if (isNew) {
                note->second = synthesize(Note{timbre, 0.0f, length, hertzOf(pitch)});
            }
            place(note->second, timeOf(step.start),
                  step.start % 2 == 0 ? level : level * offBeatLevel, across);
        }
    }
}

Tune& Tune::melody(const Timbre& timbre, float level, std::string_view notes, float across) {
    play(timbre, level, across, notes,
         [](const Step& step) { return std::vector{semitonesOf(step.word)}; });
    return *this;
}

Tune& Tune::accompany(const Timbre& timbre, float level, std::string_view lowest,
                      std::string_view pattern, float across) {
    play(timbre, level, across, pattern, [this, floor = semitonesOf(lowest)](const Step& step) {
        // A step held over a bar line keeps the chord of the bar it starts in.
        const Chord& chord = chords_[step.start / quaversPerBar()];
        // Lifts the root to the first one at or above `floor`. From "G2", which is 31, a C chord
        // gives 31 + (0 + 12 - 7) % 12 = 36, or C3. Adding an octave keeps the remainder from
        // going negative.
        const int root = floor + (chord.root + octave - floor % octave) % octave;
        std::vector<int> pitches;
        for (const char degree : step.word) {
            pitches.push_back(root + aboveRoot(degree, chord.minor));
        }
        return pitches;
    });
    return *this;
}

Tune& Tune::beat(const Note& stroke, std::string_view pattern, float across) {
    const Wave sound = synthesize(stroke);
    // The step's length is not used: a stroke rings as long as its note says, however many "-"
    // follow.
    for (const Step& step : stepsOf(pattern)) {
        place(sound, timeOf(step.start), step.word == "x" ? 1.0f : 0.5f, across);
    }
    return *this;
}

}  // namespace authoring

#pragma once

#include <string>
#include <string_view>

#include "authoring/sound/Synth.h"

namespace authoring {

/// A piece of music, written in quavers over one chord a bar.
///
///     Tune({.tempo = 120, .beatsPerBar = 3}, "C Am F G")
///         .melody(flute, 1.0f, "E5 - G5 - C6 - | A5 - - - . . | ...")
///         .accompany(harp, 0.5f, "C3", "1 5 8 5 135 .")
///         .beat(shake, "x . o . o .")
///
/// A part has a word for each quaver. "-" holds the note before it and "." is a rest. Bar lines are
/// checked, and a part that is shorter than the tune is repeated. Mistakes throw an `Error`.
///
/// Each part may also be placed `across` the stereo field, from -1 at the far left through 0 in
/// the centre to 1 at the far right. The mono wave has every part in full.
class Tune {
public:
    struct Metre {
        float tempo = 120.0f;  ///< Beats a minute; a beat is two quavers.
        int beatsPerBar = 4;
        float swing = 0.0f;  ///< How late each second quaver is, as a share of one.
    };

    /// Chords are major, as "Bb", or minor, as "F#m".
    Tune(const Metre& metre, std::string_view chords);

    /// Words are pitches, such as "F#5"; "A4" is 440 Hz.
    Tune& melody(const Timbre& timbre, float level, std::string_view notes, float across = 0.0f);

    /// Words are notes of the bar's chord, whose root lies in the octave from `lowest` up: 1, 3, 5,
    /// 8, and 0 for the tenth. Several digits sound together.
    Tune& accompany(const Timbre& timbre, float level, std::string_view lowest,
                    std::string_view pattern, float across = 0.0f);

    /// Words are "x" for a stroke and "o" for a soft one. The note gives all but their times.
    Tune& beat(const Note& stroke, std::string_view pattern, float across = 0.0f);

    /// Without the last notes' ringing on.
    float seconds() const;

    /// All parts so far, played once.
    const Wave& wave() const { return wave_; }

    /// The same, with each part at its place. A part in the centre is as loud in each channel as
    /// in the mono wave; one at a side has the same power, split between the two.
    const StereoWave& stereo() const { return stereo_; }

private:
    struct Chord {
        int root;  ///< Semitones above C.
        bool minor;
    };

    /// A word that starts something, with its place and length in quavers.
    struct Step {
        std::string_view word;
        int start;
        int length;
    };

    int quaversPerBar() const { return 2 * metre_.beatsPerBar; }
    int quaverCount() const { return quaversPerBar() * static_cast<int>(chords_.size()); }
    float timeOf(int quaver) const;
    std::vector<Step> stepsOf(std::string_view part) const;

    /// `pitchesOf` gives the semitones above C0 that a step sounds.
    void play(const Timbre& timbre, float level, float across, std::string_view part,
              auto pitchesOf);
    void place(const Wave& sound, float startTime, float level, float across);

    Metre metre_;
    std::vector<Chord> chords_;
    Wave wave_;
    StereoWave stereo_;
};

/// The frequency of a pitch such as "F#5".
float hertzOf(std::string_view pitch);

}  // namespace authoring

/*
 * Holds the tunes as data and renders them to waves. Each Score is a constant with chords, a
 * melody, up to three parts and up to two beats, which `play` feeds to a Tune in that order.
 * addMusic goes through `tracks`, renders each score in stereo, gives it an echo, a loop and a
 * level, and stores its two channels as separate streams. fanfare, cutsceneMusic and tiptoeTune
 * build their tunes directly and return a finished wave for the caller to add. Stereo levels go
 * through channelPeakFor, which sets them to match mono ones.
 */
#include "sample/audio/music.h"

#include <cmath>

#include "authoring/sound/SoundBank.h"
#include "authoring/sound/Tune.h"
#include "sample/audio/timbres.h"
#include "sound/zMusicTracks.h"

namespace sample {
namespace {

using namespace authoring;
using namespace timbres;

using namespace across;

// Strokes start at 0, as the pattern of a Beat says when they fall. This one also beats under
// cutsceneMusic, so a change to it is heard there too.
constexpr Note drum = {thud, 0.0f, 0.12f, 120.0f, -12.0f, 0.5f};
constexpr Note brush = {rustle, 0.0f, 0.1f, 1800.0f, 0.0f, 0.2f};
// Quiet, at a level of 0.09 against the drum's 0.5: mossgateStroll strikes it in all eight slots
// of the bar.
constexpr Note shaker = {rustle, 0.0f, 0.05f, 6500.0f, 0.0f, 0.09f};
constexpr Note block = {wood, 0.0f, 0.06f, 1175.0f, 0.0f, 0.18f};

/// A line of notes, as `Tune::melody` reads it.
struct Melody {
    // Must be set in every score: `play` follows it without the test for null that parts and beats
    // get.
    const Timbre* timbre = nullptr;
    float level = 0.0f;
    // Bars are parted by `|`. In the scores below a bar has eight slots, or six where beatsPerBar
    // is 3, which makes a slot half a beat.
    const char* notes = "";
    float across = 0.0f;  ///< As `Tune` places parts.
};

/// A part that follows the chords, as `Tune::accompany` reads it.
struct Part {
    const Timbre* timbre = nullptr;  ///< Null for none.
    float level = 0.0f;
    const char* lowest = "";
    // One or two bars serve a whole tune: mossgateStroll's bass has two, under sixteen bars of
    // melody. They have as many slots as the melody's bars.
    const char* pattern = "";
    float across = 0.0f;
};

// Points to its stroke, so that several scores can share one and an entry left out can be told by
// its null.
struct Beat {
    const Note* stroke = nullptr;  ///< Null for none.
    const char* pattern = "";
    float across = 0.0f;
};

/// A tune as data: the melody first, then the parts and the beats in order.
struct Score {
    Tune::Metre metre;
    // One chord for each bar of the melody, in every score here. A bar added to one needs its
    // match in the other.
    const char* chords = "";
    Melody melody;
    // Entries that a score leaves out keep their null timbre, and `play` skips them. driftingDream
    // fills two of the three and gives no beats at all.
    Part parts[3];
    Beat beats[2];
};

// Returns the Tune rather than a wave, since addMusic needs both its sound and its length, and
// ringTuneSeconds its length alone.
Tune play(const Score& score) {
    Tune tune(score.metre, score.chords);
    tune.melody(*score.melody.timbre, score.melody.level, score.melody.notes, score.melody.across);
    for (const Part& part : score.parts) {
        if (part.timbre) {
            tune.accompany(*part.timbre, part.level, part.lowest, part.pattern, part.across);
        }
    }
    for (const Beat& beat : score.beats) {
        if (beat.stroke) {
            tune.beat(*beat.stroke, beat.pattern, beat.across);
        }
    }
    return tune;
}

/// A music box's waltz.
constexpr Score lanternWaltz = {
    .metre = {.tempo = 126, .beatsPerBar = 3},
    .chords = "F Dm Bb C F Am Bb C Dm Am Bb F Gm C F C",
    .melody = {&chime, 0.9f,
               "A4 - C5 - F5 - | E5 - - D5 A4 - | D5 - F5 - Bb5 - | A5 - - G5 E5 - | "
               "F5 - A5 - C6 - | C6 - - A5 E5 - | D5 E5 F5 - D5 - | G5 - - - - . | "
               "A5 - - G5 F5 - | E5 - - D5 C5 - | D5 - F5 - Bb5 - | A5 - - - F5 - | "
               "G5 - Bb5 - D5 - | E5 - G5 - C5 E5 | F5 - - - - - | . . . . C5 Bb4",
               nearLeft},
    .parts = {{&harp, 0.33f, "D3", "1 5 8 0 8 5", left},
              {&bass, 0.45f, "D2", "1 - - - - ."},
              {&pad, 0.07f, "F3", "358 - - - - -", farRight}},
};

/// An amble through the town.
constexpr Score mossgateStroll = {
    .metre = {.tempo = 116, .swing = 0.25f},
    .chords = "G Em C D G Em Am D C D Bm Em C D G D",
    .melody = {&flute, 0.55f,
               "B4 - D5 B4 G5 - D5 - | E5 - G5 E5 B4 - . . | C5 - E5 G5 A5 G5 E5 C5 | "
               "D5 - - A4 D5 - . . | B4 - D5 B4 G5 - A5 - | B5 - G5 E5 G5 - . . | "
               "A5 G5 E5 C5 E5 - A4 - | D5 - - - . . D5 D5 | E5 - - G5 C6 - B5 - | "
               "A5 - F#5 - D5 - . . | D5 - - F#5 B5 - A5 - | G5 - E5 - B4 - . . | "
               "C5 E5 G5 - E5 G5 A5 - | F#5 - A5 - D5 - F#5 - | G5 - - - - - . . | "
               ". . A4 B4 C5 - A4 -",
               nearLeft},
    .parts = {{&banjo, 0.13f, "E3", ". . 358 . . . 358 58", right},
              {&bass, 0.55f, "E2", "1 - . . 5 - . . | 1 - . . 5 - 3 ."}},
    .beats = {{&shaker, "x o x o x o x o", farLeft}, {&brush, ". . o . . . o .", farRight}},
};

/// Skipping, out in the open.
constexpr Score meadowSkip = {
    .metre = {.tempo = 132},
    .chords = "D D C G D D C A Bm G D A Bm G A A",
    .melody = {&marimba, 1.0f,
               "F#5 . A5 . F#5 E5 D5 . | A4 . D5 E5 F#5 - . . | E5 . G5 . E5 D5 C5 . | "
               "B4 . D5 . G5 - . . | F#5 . A5 . D6 . A5 . | B5 A5 F#5 . D5 - . . | "
               "G5 . E5 . C5 D5 E5 G5 | A5 - - . E5 . . . | B5 - . F#5 B5 . A5 F#5 | "
               "G5 - . D5 G5 . F#5 E5 | F#5 . A5 . D5 . F#5 . | E5 - . C#5 A4 . . . | "
               "B4 D5 F#5 . B5 . A5 . | G5 . B5 . D6 . B5 . | A5 . E5 . C#5 . E5 . | "
               "A5 . . . A4 B4 C#5 E5",
               nearRight},
    .parts = {{&reed, 0.12f, "G3", "3 - - - 5 - - . | 8 - - 5 3 - - .", farLeft},
              {&harp, 0.14f, "E3", ". 35 . 58 . 35 . 58", right},
              {&bass, 0.5f, "E2", "1 - . 1 5 - . 5"}},
    .beats = {{&drum, "o . . . o . . ."}, {&block, ". . x . . . x . | . . x . . o x .", farRight}},
};

/// Steel pans by the water.
constexpr Score shoreCalypso = {
    .metre = {.tempo = 138},
    .chords = "C F G C C F G C F G Em Am F G C C",
    .melody = {&pan, 0.7f,
               "E5 . . G5 . . C6 . | A5 . . F5 . . A5 . | G5 . B5 . D6 B5 . G5 | "
               "E5 G5 . C5 - - . . | E5 . . G5 . . C6 . | C6 . . A5 . . F5 A5 | "
               "G5 . . D5 . B4 D5 . | C5 - - . . C5 D5 E5 | F5 . A5 C6 . A5 . F5 | "
               "G5 . B5 D6 . B5 . G5 | E5 . G5 B5 . G5 . E5 | A5 - - . E5 . C5 . | "
               "A5 A5 . F5 . C5 F5 . | G5 G5 . D5 . B4 D5 . | E5 . . G5 . . E5 . | "
               "C5 - - - . . . .",
               nearLeft},
    .parts = {{&marimba, 0.17f, "E3", ". . 358 . . 358 . 58", farRight},
              {&bass, 0.55f, "E2", "1 - - 3 - - 5 -"}},
    .beats = {{&shaker, "x o o x o o x o", left},
              {&block, "o . . o . . o . | . . o . o . . .", farLeft}},
};

/// Slow, and far away.
constexpr Score driftingDream = {
    .metre = {.tempo = 96, .beatsPerBar = 3},
    .chords = "Em C G D Em C Am B C D Em Em",
    .melody = {&flute, 0.4f,
               "B5 - - - G5 - | E5 - - G5 C6 - | B5 - - - D5 - | F#5 - - - A5 - | "
               "G5 - - B5 E6 - | D6 - C6 - G5 - | A5 - - - C6 - | B5 - - - D#5 - | "
               "E5 - G5 - C6 - | A5 - - F#5 D5 - | E5 - - - - - | . . B4 - E5 G5",
               nearLeft},
    .parts = {{&chime, 0.25f, "A3", "1 5 0 8 5 3", farRight},
              {&pad, 0.16f, "E2", "180 - - - - -", left}},
};

/// A creaking minuet among the headstones.
constexpr Score graveyardMinuet = {
    .metre = {.tempo = 104, .beatsPerBar = 3},
    .chords = "Am Am Dm E Am F Dm E F G C Am Dm E Am E",
    .melody = {&organ, 0.32f,
               "A4 - C5 E5 - A5 | G#5 - - E5 - . | F5 - A5 D5 - F5 | E5 - - B4 - . | "
               "C5 - E5 A5 - C6 | A5 - F5 C5 - . | D5 - F5 A5 - D5 | B4 - - G#4 - . | "
               "A4 - C5 F5 - A5 | B4 - D5 G5 - B5 | C6 - - G5 - E5 | A5 - - E5 - C5 | "
               "D5 - F5 A5 - F5 | E5 - G#5 B5 - G#5 | A5 - - - - . | . . . E4 G#4 B4",
               nearRight},
    .parts = {{&chime, 0.2f, "A3", "1 5 8 5 1 .", farLeft}, {&bass, 0.4f, "A1", "1 - - 5 - -"}},
    .beats = {{&block, "x . . x . .", farRight}},
};

/// A lullaby that has grown too large for its music box.
constexpr Score outgrownLullaby = {
    .metre = {.tempo = 84, .beatsPerBar = 3},
    .chords = "Dm Bb Gm A Dm F Gm A Bb C Dm A",
    .melody = {&chime, 0.8f,
               "A5 - - F5 - D5 | Bb5 - - A5 - G5 | G5 - Bb5 - D6 - | C#6 - - - A5 - | "
               "D6 - - A5 - F5 | C6 - - A5 - F5 | G5 - A5 - Bb5 - | E5 - - - C#5 - | "
               "D5 - F5 - Bb5 - | C6 - - G5 - E5 | F5 - - E5 - D5 | A4 - - - - .",
               nearLeft},
    .parts = {{&bass, 0.5f, "D2", "1 - - - - -"},
              {&harp, 0.2f, "A3", ". 35 . 58 . 35", farRight},
              {&pad, 0.12f, "D3", "158 - - - - -", left}},
};

// The reed's chords fall in the even slots, between the notes of the bass in the odd ones. The
// drum takes slots 1 and 5, and the brush 3, 7 and 8.
constexpr Score downhillDash = {
    .metre = {.tempo = 168},
    .chords = "A E F#m D A E D E",
    .melody = {&banjo, 0.6f,
               "E5 A5 C#6 A5 E5 A5 C#6 - | B5 - G#5 E5 B4 - E5 G#5 | A5 F#5 C#5 F#5 A5 - C#6 - | "
               "D6 - A5 F#5 A5 - . . | E5 A5 C#6 A5 E6 - C#6 - | B5 G#5 E5 G#5 B5 - . . | "
               "A5 F#5 D5 F#5 A5 B5 A5 F#5 | G#5 - B5 - E5 - . .",
               nearRight},
    .parts = {{&reed, 0.1f, "E3", ". 358 . 358 . 358 . 358", farLeft},
              {&bass, 0.55f, "E2", "1 . 5 . 8 . 5 ."}},
    .beats = {{&drum, "x . . . x . . ."}, {&brush, ". . x . . . x o", farRight}},
};

// The marimba and the bass both fill all eight slots, so the rhythm comes from the strokes: the
// drum in 1, 4 and 5, the brush in 3, 7 and 8.
constexpr Score ambushMarch = {
    .metre = {.tempo = 150},
    .chords = "Dm Dm Bb A Dm Gm Bb A",
    .melody = {&horn, 0.4f,
               "D4 . D4 F4 . D4 A4 . | G4 F4 E4 F4 D4 - . . | D4 . D4 F4 . D4 Bb4 . | "
               "A4 - E4 - C#4 - . . | D4 . F4 A4 . F4 D5 . | Bb4 A4 G4 A4 Bb4 - G4 . | "
               "F4 . Bb4 . D5 . Bb4 . | A4 G4 E4 C#4 A3 - . .",
               nearLeft},
    .parts = {{&marimba, 0.22f, "G4", "1 5 8 5 1 5 8 5", farRight},
              {&bass, 0.5f, "D2", "1 1 8 1 1 8 1 5"}},
    .beats = {{&drum, "x . . x x . . ."}, {&brush, ". . x . . . x o", left}},
};

// The organ plays both the lead and, more softly and from the other side, the chords. The horn
// marks the first beat, and chords and shaker share slots 3 and 5, the second and third beats.
// Eight bars of three beats at 176 a minute make a loop of about 8.2 seconds.
constexpr Score fairgroundRound = {
    .metre = {.tempo = 176, .beatsPerBar = 3},
    .chords = "C G G C C F G C",
    .melody = {&organ, 0.42f,
               "G5 - E5 G5 C6 - | B5 - D6 - G5 - | F5 - D5 F5 B5 - | C6 - G5 - E5 - | "
               "G5 - E5 G5 C6 - | A5 - C6 - F6 - | D6 C6 B5 A5 G5 B5 | C6 - - - . .",
               nearRight},
    .parts = {{&organ, 0.12f, "F3", ". . 358 . 358 .", farLeft},
              {&horn, 0.35f, "F2", "1 - . . . .", right}},
    .beats = {{&shaker, ". . x . x .", farRight}},
};

// Strikes in slots 3 and 8 of clockworkShuffle, where the drum is silent: that one takes 1, 5 and
// 7.
constexpr Note workshopAnvil = {metal, 0.0f, 0.08f, 1568.0f, 0.0f, 0.14f};

/// Clockwork at work: anvils, a pump and a grumbling horn.
constexpr Score clockworkShuffle = {
    .metre = {.tempo = 112, .swing = 0.2f},
    .chords = "Am Am F E Am Am Dm E F G Am E",
    .melody = {&horn, 0.32f,
               "A3 . . C4 E4 . D4 . | C4 . A3 . E3 - . . | F3 . A3 . C4 . A3 . | "
               "G#3 - - . E3 . . . | A3 . C4 . E4 . A4 . | G4 . E4 . C4 - . . | "
               "D4 . F4 . A4 . F4 . | E4 - D4 - B3 - . . | F4 . E4 . C4 . A3 . | "
               "G3 . B3 . D4 . G4 . | A4 - E4 - C4 - A3 - | E3 - - - . . . .",
               nearLeft},
    .parts = {{&marimba, 0.2f, "A3", "1 . 5 . 8 . 5 .", farRight},
              {&bass, 0.5f, "A1", "1 . . 1 5 . . 5"}},
    .beats = {{&drum, "x . . . x . x .", left}, {&workshopAnvil, ". . x . . . . x", farLeft}},
};

// Shorter than the workshop's anvil and lower, at 880 hertz against 1568. In beltDrive it has
// slots 3, 6 and 8, clear of the drum in 1, 4 and 5.
constexpr Note clank = {metal, 0.0f, 0.05f, 880.0f, 0.0f, 0.16f};

/// The conveyor hall: belts that never stop, and something big stamping on them.
constexpr Score beltDrive = {
    .metre = {.tempo = 138},
    .chords = "Em Em C D Em Em Am B Em G C D Am B Em B",
    .melody = {&horn, 0.36f,
               "E4 . E4 G4 . E4 B4 . | A4 G4 F#4 G4 E4 - . . | E4 . G4 . C5 . B4 . | "
               "A4 - F#4 - D4 - . . | E4 . E4 G4 . B4 E5 . | D5 B4 G4 B4 E4 - . . | "
               "A4 . C5 . E5 . C5 . | B4 - D#5 - F#4 - . . | G4 . B4 . E5 . G5 . | "
               "F#5 . D5 . B4 - . . | E5 . C5 . G4 . E4 . | D4 F#4 A4 - D5 - . . | "
               "C5 . A4 . E4 . A4 . | B4 - F#4 - D#4 - . . | E4 . G4 . B4 . E5 . | "
               "D#5 - B4 - F#4 - . .",
               nearRight},
    .parts = {{&marimba, 0.18f, "E3", "1 . 5 8 1 . 5 8", farLeft},
              {&bass, 0.55f, "E1", "1 1 . 1 5 . 1 ."}},
    .beats = {{&drum, "x . . x x . . ."}, {&clank, ". . x . . x . x", farRight}},
};

/// Down in the cellar, a disco strut under the dance hall: a walking bass, bright stabs and a
/// boom on every beat, for a prawn with a big voice.
constexpr Score cellarStrut = {
    .metre = {.tempo = 124, .swing = 0.1f},
    .chords = "Em Em A A Em Em B7 B7",
    .melody = {&horn, 0.34f,
               "E4 . G4 . B4 . G4 E4 | D4 - E4 - . . . . | A4 . C5 . E5 . C5 A4 | "
               "G4 - A4 - . . . . | E4 . G4 B4 E5 - D5 B4 | G4 - E4 - . . B3 . | "
               "D#4 . F#4 . A4 . F#4 D#4 | B3 - - - . . . .",
               nearLeft},
    .parts = {{&organ, 0.12f, "G3", ". 358 . 358 . 358 . 358", farRight},
              {&bass, 0.55f, "E2", "1 . 8 . 5 . 8 ."}},
    .beats = {{&drum, "x . x . x . x ."}, {&shaker, ". x . x . x . x", farLeft}},
};

// Falls in slots 3 and 7 of ringsideStomp, together with the drum's second and fourth strokes, so
// it accents those beats instead of filling gaps.
constexpr Note clap = {crackle, 0.0f, 0.06f, 1200.0f, 0.0f, 0.3f};

/// The ring's stomp: a brass riff over a drum that hits on every beat, for the light show to
/// follow.
constexpr Score ringsideStomp = {
    .metre = {.tempo = ringTempo},
    .chords = "Em Em C D Em Em C B",
    .melody = {&horn, 0.4f,
               "E3 . E3 G3 A3 . G3 E3 | B3 - A3 . G3 . E3 . | C4 . C4 B3 A3 . G3 . | "
               "D4 - C4 . B3 . A3 . | E4 . E4 D4 B3 . G3 E3 | B3 - A3 . G3 . E3 . | "
               "C4 . E4 . G4 . E4 . | D#4 - - - B3 - . .",
               nearRight},
    .parts = {{&bass, 0.55f, "E1", "1 . 1 . 8 . 1 5"}},
    .beats = {{&drum, "x . x . x . x ."}, {&clap, ". . x . . . x .", farRight}},
};

// In bathhouseBubbleWaltz it sounds in slots 3 and 6 of six: on the second beat, and half a beat
// after the third.
constexpr Note drip = {bubble, 0.0f, 0.12f, 1320.0f, -5.0f, 0.5f};

/// Bubbles, drips and a tuba in the steam: the bathhouse jellyfish's waltz.
constexpr Score bathhouseBubbleWaltz = {
    .metre = {.tempo = 132, .beatsPerBar = 3},
    .chords = "F F C C F Bb C F Dm Gm C F",
    .melody = {&marimba, 0.45f,
               "C5 - - - A4 - | F5 - - - C5 - | E5 - - - G5 - | Bb5 - - - G5 - | "
               "A5 - - - F5 - | D5 - - - Bb4 - | G4 - A4 - Bb4 - | A4 - - - . . | "
               "D5 - - - F5 - | G5 - - - Bb5 - | C6 - Bb5 - G5 - | F5 - - - . .",
               nearLeft},
    .parts = {{&horn, 0.35f, "F2", "1 - . . . . | 5 - . . . .", right},
              {&harp, 0.15f, "A3", ". . 35 . 35 .", farLeft}},
    .beats = {{&drip, ". . x . . x", farRight}},
};

// Heard once a bar in schemersMarch, in the last slot, right behind the block's stroke in slot 7.
constexpr Note stab = {metal, 0.0f, 0.08f, 880.0f, 0.0f, 0.22f};

/// A sly march in a minor key, all tiptoe and sudden stabs: the villain's yard.
constexpr Score schemersMarch = {
    .metre = {.tempo = 112, .swing = 0.15f},
    .chords = "Dm Dm A7 A7 Gm Dm E7 A7",
    .melody = {&reed, 0.4f,
               "D4 . F4 . A4 . . G#4 | A4 - - . D5 . . . | C#5 . A4 . E4 . G4 . | "
               "A4 - - - . . . . | Bb4 . G4 . D4 . G4 Bb4 | A4 . F4 . D4 - . . | "
               "G#4 . B4 . D5 . B4 G#4 | A4 - - - C#5 - E5 .",
               nearRight},
    .parts = {{&bass, 0.5f, "D2", "1 . 5 . 1 . 5 ."},
              {&harp, 0.12f, "F3", ". 35 . . . 35 . .", farLeft}},
    .beats = {{&block, "x . . x . . x .", left}, {&stab, ". . . . . . . x", farRight}},
};

// The lowest of the metal strokes, and the only one with a glide. It leaves slots 1, 5 and 7 of
// tinGiantMarch to the drum.
constexpr Note giantAnvil = {metal, 0.0f, 0.08f, 660.0f, -3.0f, 0.22f};

/// The last fight: a heavy tin march in D minor, an organ over a bass that climbs each bar, with
/// an anvil on the off-beats for the giant's every step.
constexpr Score tinGiantMarch = {
    .metre = {.tempo = 96},
    .chords = "Dm Dm Bb A Dm Dm Gm A Bb C Dm Bb Gm A Dm Dm",
    .melody = {&organ, 0.3f,
               "D4 - - A4 D5 - C5 A4 | F4 - E4 - D4 - . . | Bb4 - D5 - F5 - D5 Bb4 | "
               "A4 - - - C#5 - E5 - | D5 - - F5 A5 - G5 F5 | E5 - D5 - A4 - . . | "
               "G4 - Bb4 - D5 - Bb4 G4 | A4 - - - E4 - C#4 - | D4 - F4 - Bb4 - D5 - | "
               "C5 - E5 - G5 - E5 C5 | F5 - - - A5 - F5 D5 | Bb4 - - - D5 - F5 - | "
               "G5 - F5 - E5 - D5 - | C#5 - - - A4 - . . | D5 - A4 - F4 - A4 - | "
               "D4 - - - . . . .",
               nearLeft},
    .parts = {{&bass, 0.55f, "D1", "1 . 3 . 5 . 8 ."},
              {&horn, 0.16f, "F3", "35 - . . 35 - . .", farRight}},
    .beats = {{&drum, "x . . . x . x ."}, {&giantAnvil, ". . x . . . . x", farLeft}},
};

// Ties a track to its score by pointer. The scores are constants at namespace scope, so the
// pointers stay good and the table can be constexpr.
struct Track {
    MusicTrack track;
    const Score* score;
    float echo;  ///< The first repeat's share of the level.
};

// addMusic adds just what is listed here, so a new score is silent until it has a row. Echo shares
// run from 0.08 for the quick downhillDash and ambushMarch to 0.33 for driftingDream.
constexpr Track tracks[] = {
    {MusicTrack::FrontEnd, &lanternWaltz, 0.22f},
    {MusicTrack::MD, &mossgateStroll, 0.12f},
    {MusicTrack::SW, &meadowSkip, 0.15f},
    {MusicTrack::QB, &shoreCalypso, 0.12f},
    {MusicTrack::DR, &driftingDream, 0.33f},
    {MusicTrack::GY, &graveyardMinuet, 0.3f},
    {MusicTrack::OJ, &outgrownLullaby, 0.3f},
    {MusicTrack::Slide, &downhillDash, 0.08f},
    {MusicTrack::Ambush, &ambushMarch, 0.08f},
    {MusicTrack::Calliope1, &fairgroundRound, 0.12f},
    {MusicTrack::JV, &clockworkShuffle, 0.1f},
    {MusicTrack::B2, &beltDrive, 0.1f},
    {MusicTrack::SubBoss, &bathhouseBubbleWaltz, 0.12f},
    {MusicTrack::UY, &cellarStrut, 0.14f},
    {MusicTrack::B1, &ringsideStomp, 0.1f},
    {MusicTrack::XN, &schemersMarch, 0.15f},
    {MusicTrack::B3, &tinGiantMarch, 0.12f},
};

}  // namespace

// Each step changes the wave in place, and their order counts: the echo has to be in before the
// loop is made, the dips belong at the ends of the loop, and the level is set on the result.
void addMusic(Package& mnu5) {
    // A stream takes a moment to start again. The loop is that much short, and dips around it.
    constexpr float restartTime = 0.007f;
    // Applied at both ends, so that the wave doesn't jump to or from silence at the restart, which
    // would be heard as a click.
    constexpr float dipTime = 0.004f;
    // Shared by all tracks, whatever their tempo. With a share of 0.33, the first repeat comes
    // 0.19 seconds later at a third of the level.
    constexpr float echoDelay = 0.19f;

    // 0.55 * 0.7071 is about 0.389 for each channel.
    const float channelPeak = channelPeakFor(0.55f);

    for (const Track& row : tracks) {
        const Tune tune = play(*row.score);
        StereoWave wave = tune.stereo();
        // The length comes from the tune and not from the wave, which the echo may have made
        // longer. For fairgroundRound that is about 8.182 - 0.007 = 8.175 seconds.
        wave.echo(echoDelay, row.echo).loop(tune.seconds() - restartTime);
        // Normalizing last makes the peak hold for what is stored, after the echo, the loop and
        // the dips have all had their effect.
        wave.fadeEnds(dipTime).normalize(channelPeak);
        const std::string name = musicTrackName(row.track);
        // The two channels are streams of their own. The right one has the same name with
        // musicRightChannelEnding after it, so both must be built from one `name`.
        addStream(mnu5, name, wave.left);
        addStream(mnu5, name + std::string(musicRightChannelEnding), wave.right);
    }
}

// Power goes with the square of the amplitude, so half the power means sqrt(0.5), about 0.707, of
// the peak.
float channelPeakFor(float monoPeak) {
    return monoPeak * std::sqrt(0.5f);
}

// Asks the score itself, so the answer follows a change to its tempo or its bars. Eight bars of
// four beats at 132 a minute make about 14.5 seconds. The stored loop is shorter by addMusic's
// restartTime, the moment that the stream takes to start again.
float ringTuneSeconds() {
    return play(ringsideStomp).seconds();
}

// Three bars at 220 beats a minute, a little over three seconds. It is mono and is never looped,
// so it ends on its own. Only the lead changes with the caller; harp and bass stay the same.
Wave fanfare(const Timbre& lead) {
    Wave wave = Tune({.tempo = 220}, "F G C")
                    .melody(lead, 0.7f,
                            "C5 F5 A5 C6 - A5 C6 - | D5 G5 B5 D6 - B5 D6 - | "
                            "E6 - C6 - - - - -")
                    .accompany(harp, 0.3f, "C4", "1 3 5 8 0 8 5 8")
                    .accompany(bass, 0.5f, "C2", "8 - - - 1 - - -")
                    .wave();
    return wave.normalize(0.8f);
}

// Repeats a phrase of four bars until `seconds` is covered, then cuts it to length. At 132 beats a
// minute the phrase lasts about 7.27 seconds, so a scene of 10 seconds takes it twice, from 0 and
// from 7.27, and loses the end of the second.
StereoWave cutsceneMusic(float seconds) {
    // Held by value, so it doesn't depend on the temporary Tune that the chain of calls begins
    // with.
    const Tune call = Tune({.tempo = 132}, "Dm Bb C Dm")
                          .melody(horn, 0.8f,
                                  "D5 - A4 - D5 F5 A5 - | Bb4 - D5 - F5 - D5 - | "
                                  "C5 - E5 - G5 - E5 - | D5 - - - A4 - D5 -",
                                  across::nearLeft)
                          .accompany(bass, 0.5f, "D2", "1 - 5 - 1 - 5 -", across::nearRight)
                          .beat(drum, "x . o . x . o o", across::right);
    // Rendered once and mixed in at each start, as the repeats are all alike.
    const StereoWave phrase = call.stereo();
    StereoWave music;
    // Steps by the tune's length, not the wave's, to keep the beat. Should a phrase ring on past
    // its last bar, it overlaps the next one.
    for (float start = 0.0f; start < seconds; start += call.seconds()) {
        music.left.add(phrase.left, start);
        music.right.add(phrase.right, start);
    }
    for (Wave* channel : {&music.left, &music.right}) {
        // The last phrase usually runs over. Both channels are cut to the same count of samples,
        // and this must come before the fade, or the fade out would be cut off with the rest.
        channel->samples.resize(channel->samplesIn(seconds));
    }
    constexpr float fade = 0.3f;
    music.fadeEnds(fade);
    // The peak of 0.5 is a mono one, which comes to about 0.354 for each channel.
    return music.normalize(channelPeakFor(0.5f));
}

// Two bars of four beats at 160 a minute, so the loop is 3 seconds long.
Wave tiptoeTune() {
    // Kept in a variable because both its wave and its length are needed.
    const Tune tune = Tune({.tempo = 160}, "Am E")
                          .melody(marimba, 1.0f, "A4 . C5 . E5 . C5 . | B4 . E5 . G#4 . B4 .");
    Wave wave = tune.wave();
    // Loops at the tune's full length. addSoundsOf adds it as a sound and not as a stream, so no
    // restart time is taken off as in addMusic.
    return wave.loop(tune.seconds()).normalize(0.7f);
}

}  // namespace sample

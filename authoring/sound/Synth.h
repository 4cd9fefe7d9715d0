#pragma once

/// A small synthesizer: sine partials and tuned noise under one envelope. Times are in seconds.

#include <array>
#include <span>

#include "authoring/sound/Wave.h"

namespace authoring {

struct Partial {
    float ratio = 1.0f;  ///< To the note's frequency.
    float level = 0.0f;
    float damping = 0.0f;  ///< For each second, on top of the timbre's own.
};

/// A slow swing of pitch, in semitones, or of loudness, as a share.
struct Wobble {
    float depth = 0.0f;
    float hertz = 0.0f;
};

/// What an instrument, or any other source, sounds like.
struct Timbre {
    std::array<Partial, 6> partials{};
    float noise = 0.0f;       ///< The level of a band of noise around the note's frequency.
    float noiseWidth = 1.0f;  ///< From about 0.1, nearly a whistle, to 2.
    float attack = 0.004f;
    float damping = 0.0f;   ///< The level falls by a factor of e that many times a second.
    float release = 0.03f;  ///< After the note's end.
    Wobble vibrato;
    Wobble tremolo;
};

struct Note {
    Timbre timbre;
    float start = 0.0f;
    float length = 0.0f;
    float hertz = 440.0f;
    float glide = 0.0f;  ///< Semitones over its length.
    float level = 1.0f;
};

/// The note by itself, from time 0.
Wave synthesize(const Note& note, u32 rate = Wave::fullRate);

/// Each note at its start.
Wave synthesize(std::span<const Note> notes, u32 rate = Wave::fullRate);

}  // namespace authoring

#pragma once

/// Speech without words: a syllable for each one of a text, with its vowel, its pauses and the rise
/// and fall of its sentences.

#include <string_view>

#include "authoring/sound/Synth.h"

namespace authoring {

struct Voice {
    float hertz = 220.0f;
    float range = 3.0f;      ///< How far a syllable strays from that, in semitones.
    float chirp = 0.0f;      ///< How far it slides, likewise.
    float smallness = 1.0f;  ///< Of the mouth: it scales the resonances that make the vowels.
    float syllableTime = 0.11f;
    Wobble trill;
    Wobble croak;
};

/// The same text in the same voice always sounds the same. Markup in braces is not spoken, and a
/// long text is cut short.
Wave babble(std::string_view text, const Voice& voice);

}  // namespace authoring

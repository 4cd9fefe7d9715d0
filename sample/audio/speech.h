#pragma once

/// Nobody in Marrowdeep says words aloud: they chirp, croak and squeak along with their text.

#include "authoring/Package.h"
#include "authoring/sound/Babble.h"

namespace sample {

namespace voices {

using authoring::Voice;

inline constexpr Voice corvel = {.hertz = 440,
                                 .range = 3,
                                 .chirp = 5,
                                 .smallness = 1.25f,
                                 .syllableTime = 0.1f,
                                 .trill = {0.5f, 26}};
inline constexpr Voice grumbo = {.hertz = 105,
                                 .range = 2,
                                 .chirp = 2,
                                 .smallness = 0.8f,
                                 .syllableTime = 0.17f,
                                 .croak = {0.7f, 29}};
inline constexpr Voice tewla = {
    .hertz = 660, .range = 3.5f, .chirp = 7, .smallness = 1.4f, .syllableTime = 0.09f};

inline constexpr Voice villager = {.hertz = 250, .range = 3, .chirp = 2};
inline constexpr Voice elder = {.hertz = 165,
                                .range = 2,
                                .chirp = 1,
                                .smallness = 0.9f,
                                .syllableTime = 0.15f,
                                .trill = {0.6f, 7}};
inline constexpr Voice child = {
    .hertz = 540, .range = 4, .chirp = 3, .smallness = 1.35f, .syllableTime = 0.095f};
inline constexpr Voice robot = {
    .hertz = 140, .range = 0.5f, .syllableTime = 0.12f, .croak = {1.0f, 70}};

}  // namespace voices

/// A line and the jaw track that goes with it. A text plays it with "{sound:NAME}".
authoring::Name addSpeech(authoring::Package& package, authoring::Name name, std::string_view text,
                          const authoring::Voice& voice);

}  // namespace sample

/*
 * Defines instruments as constants, which the tables of effects then play at many pitches and
 * lengths. A tonal one is a set of partials, each a multiple of the note's pitch with its loudness
 * and, for some, a damping of its own; the noises have no partials. Attack, damping and release
 * shape a note over time, while vibrato and tremolo make it waver. The initializers must follow
 * the order in which Timbre declares its fields, or they do not compile.
 */
#pragma once

/// The sample's instruments, and the other things that it makes its sounds from.

#include "authoring/sound/Synth.h"

namespace sample::timbres {

using authoring::Timbre;

// Blown.

inline constexpr Timbre flute = {.partials = {{{1, 1.0f}, {2, 0.22f}, {3, 0.09f, 2}}},
                                 .attack = 0.035f,
                                 .damping = 0.5f,
                                 .release = 0.09f,
                                 .vibrato = {0.1f, 5.2f}};
// The odd partials outweigh the second, which gives the hollow tone of a clarinet; played low, it
// serves as a bassoon too.
inline constexpr Timbre reed = {
    .partials = {{{1, 1.0f}, {2, 0.1f}, {3, 0.4f, 1}, {5, 0.16f, 2}, {7, 0.06f, 3}}},
    .attack = 0.02f,
    .damping = 1.0f,
    .release = 0.06f,
    .vibrato = {0.06f, 5.5f}};
inline constexpr Timbre horn = {
    .partials = {{{1, 1.0f}, {2, 0.6f}, {3, 0.4f, 1}, {4, 0.25f, 2}, {5, 0.12f, 3}}},
    .attack = 0.025f,
    .damping = 0.8f,
    .release = 0.08f};
// Vibrato and tremolo share the rate 6.5, so pitch and loudness waver together.
inline constexpr Timbre organ = {.partials = {{{1, 1.0f}, {2, 0.45f}, {3, 0.12f}, {4, 0.15f}}},
                                 .attack = 0.015f,
                                 .release = 0.05f,
                                 .vibrato = {0.14f, 6.5f},
                                 .tremolo = {0.1f, 6.5f}};
// The partial at 1.004 beats slowly against the first: at 440 Hz they lie 1.76 Hz apart.
inline constexpr Timbre pad = {
    .partials = {{{1, 1.0f}, {1.004f, 0.4f}, {2, 0.2f}}}, .attack = 0.35f, .release = 0.5f};

// Plucked.

inline constexpr Timbre harp = {
    .partials = {{{1, 1.0f}, {2, 0.4f, 3}, {3, 0.18f, 7}, {4, 0.07f, 12}}},
    .damping = 3.5f,
    .release = 0.4f};
// Damped far more than the harp, and with stronger upper partials, so it twangs and stops short.
inline constexpr Timbre banjo = {
    .partials = {{{1, 0.8f}, {2, 0.6f, 4}, {3, 0.45f, 8}, {4, 0.3f, 12}, {5, 0.2f, 18}}},
    .attack = 0.002f,
    .damping = 8.0f,
    .release = 0.08f};
inline constexpr Timbre bass = {
    .partials = {{{1, 1.0f}, {2, 0.55f, 2}, {3, 0.25f, 6}, {4, 0.1f, 10}}},
    .attack = 0.008f,
    .damping = 3.0f,
    .release = 0.07f};

// Struck.

inline constexpr Timbre marimba = {.partials = {{{1, 1.0f}, {4, 0.3f, 22}, {9.9f, 0.06f, 50}}},
                                   .attack = 0.002f,
                                   .damping = 6.0f,
                                   .release = 0.2f};
// The long release lets very short notes ring on, such as those of 0.02 s in the shiny pickup.
inline constexpr Timbre chime = {
    .partials = {{{1, 1.0f}, {2, 0.18f, 2}, {3, 0.08f, 5}, {5.4f, 0.08f, 16}}},
    .attack = 0.002f,
    .damping = 2.6f,
    .release = 0.5f};
inline constexpr Timbre pan = {
    .partials = {{{1, 1.0f}, {2.005f, 0.55f, 1}, {3, 0.2f, 5}, {4.02f, 0.08f, 9}}},
    .attack = 0.007f,
    .damping = 4.5f,
    .release = 0.25f};
// Damping this high leaves a knock and not a tone, however long the note is held.
inline constexpr Timbre wood = {.partials = {{{1, 1.0f}, {2.6f, 0.4f, 30}}},
                                .noise = 0.15f,
                                .attack = 0.001f,
                                .damping = 42.0f};
// The partials are not whole multiples, so it clangs: a note of 480 Hz also sounds near 706, 1157
// and 1872 Hz.
inline constexpr Timbre metal = {
    .partials = {{{1, 1.0f}, {1.47f, 0.7f, 3}, {2.41f, 0.5f, 6}, {3.9f, 0.35f, 10}}},
    .attack = 0.001f,
    .damping = 11.0f,
    .release = 0.08f};
inline constexpr Timbre thud = {
    .partials = {{{1, 1.0f}, {2, 0.3f, 20}}}, .noise = 0.25f, .attack = 0.002f, .damping = 18.0f};

// Noises.

inline constexpr Timbre rustle = {.noise = 1.0f, .damping = 38.0f};
inline constexpr Timbre burst = {
    .noise = 1.0f, .noiseWidth = 1.3f, .damping = 6.0f, .release = 0.15f};
inline constexpr Timbre whoosh = {
    .noise = 1.0f, .noiseWidth = 0.45f, .attack = 0.08f, .release = 0.12f};
// The full-depth tremolo cuts the noise 31 times a second, which breaks a hiss into crackles.
inline constexpr Timbre crackle = {
    .noise = 1.0f, .noiseWidth = 0.5f, .damping = 4.0f, .release = 0.1f, .tremolo = {1.0f, 31.0f}};

/// For loops: its end fades as its start does, so they overlap evenly.
inline constexpr Timbre wind = {
    .noise = 1.0f, .noiseWidth = 0.5f, .attack = 0.1f, .release = 0.1f, .vibrato = {2.0f, 1.0f}};
// Fades in and out in 0.1 s, as the wind does, so it can loop. A loop of 0.5 s holds 6 whole
// swings of the tremolo.
inline constexpr Timbre hum = {.partials = {{{1, 1.0f}, {2, 0.5f}, {3, 0.3f}, {5, 0.12f}}},
                               .attack = 0.1f,
                               .release = 0.1f,
                               .tremolo = {0.5f, 12.0f}};

// Toys.

inline constexpr Timbre bubble = {
    .partials = {{{1, 1.0f}, {2, 0.08f}}}, .damping = 14.0f, .release = 0.02f};
inline constexpr Timbre whistle = {.partials = {{{1, 1.0f}, {2, 0.1f}}},
                                   .attack = 0.015f,
                                   .damping = 1.5f,
                                   .release = 0.06f,
                                   .vibrato = {0.25f, 9.0f}};
// The wide, fast vibrato is what makes it a twang; without it this is a plain pluck.
inline constexpr Timbre spring = {.partials = {{{1, 1.0f}, {2, 0.4f, 3}, {3, 0.2f, 6}}},
                                  .damping = 6.0f,
                                  .release = 0.08f,
                                  .vibrato = {2.2f, 17.0f}};
// The third partial is louder than the first, and the tremolo chops it 43 times a second, like
// wood that sticks and slips.
inline constexpr Timbre creak = {.partials = {{{1, 0.5f}, {3, 0.7f}, {4, 0.5f}, {7, 0.25f}}},
                                 .attack = 0.03f,
                                 .release = 0.05f,
                                 .tremolo = {1.0f, 43.0f}};
// Odd partials alone, as in a square wave but softer.
inline constexpr Timbre beep = {
    .partials = {{{1, 1.0f}, {3, 0.28f}, {5, 0.12f}}}, .damping = 3.0f, .release = 0.015f};

}  // namespace sample::timbres

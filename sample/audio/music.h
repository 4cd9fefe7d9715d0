#pragma once

#include "authoring/Package.h"
#include "authoring/sound/Synth.h"

namespace sample {

/// The tracks of the front-end and of the levels MD, SW, QB, GY, OJ and B1, which play by themselves,
/// and those that a dispatcher's PlayMusic asks for: DR, B2 for the works, Slide, Ambush and
/// Calliope1, for bonus games.
void addMusic(authoring::Package& mnu5);

/// The west arena's track, B1: its beats a minute, and how long it runs before it starts over.
inline constexpr float ringTempo = 132.0f;
float ringTuneSeconds();

/// For a golden spatula, led by the instrument of whoever found it.
authoring::Wave fanfare(const authoring::Timbre& lead);

/// A loop for walking on tiptoe.
authoring::Wave tiptoeTune();

}  // namespace sample

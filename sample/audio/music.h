#pragma once

#include "authoring/Package.h"
#include "authoring/sound/Synth.h"

namespace sample {

/// Places across the stereo field for the parts of a tune, as from in front of the band. The bass
/// and the lead stay near the middle; the other parts stand to either side of them.
namespace across {
inline constexpr float farLeft = -0.8f;
inline constexpr float left = -0.45f;
inline constexpr float nearLeft = -0.2f;
inline constexpr float nearRight = 0.2f;
inline constexpr float right = 0.45f;
inline constexpr float farRight = 0.8f;
}  // namespace across

/// Each channel of a stereo sound is heard at its own side in full, where a mono sound is heard in
/// the middle at half its power on each side. A channel with this peak keeps the loudest sample at
/// each speaker where the mono sound with `monoPeak` had it.
float channelPeakFor(float monoPeak);

/// The tracks of the front-end and of the levels MD, SW, QB, GY, OJ and B1, which play by
/// themselves, and those that a dispatcher's PlayMusic asks for: DR, B2 for the works, Slide,
/// Ambush and Calliope1, for bonus games.
void addMusic(authoring::Package& mnu5);

/// The west arena's track, B1: its beats a minute, and how long it runs before it starts over.
inline constexpr float ringTempo = 132.0f;
float ringTuneSeconds();

/// For a golden spatula, led by the instrument of whoever found it.
authoring::Wave fanfare(const authoring::Timbre& lead);

/// Under a cutscene, which the level's tune does not play through: a horn's call over a
/// bass and a drum, placed across, `seconds` long and faded in and out.
authoring::StereoWave cutsceneMusic(float seconds);

/// A loop for walking on tiptoe.
authoring::Wave tiptoeTune();

}  // namespace sample

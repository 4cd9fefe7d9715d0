#pragma once

/// The cruise bubble's sounds, each with the rumble that goes with it.

#include "platform/base/vectors.h"

namespace cruise_bubble {

enum class Sound { Launch, Burst, Engine };

/// The sound follows `position`, which must stay where it is in memory.
void play_sound(Sound sound, const xVec3& position);

/// These act on the one last started.
void stop_sound(Sound sound);
void set_pitch(Sound sound, float pitch);

/// One of the hero's lines on firing.
void playRemark();

}  // namespace cruise_bubble

#pragma once

/// How the conveyor boss plays its sounds: by name, in 3D at an entity or a point, at the given
/// volume and radii, after an optional delay. A sound with a delay gives no handle.

#include "bosses/conveyor/grumboSoundNames.h"
#include "foundation/text/xStrHash.h"
#include "sound/xSnd.h"

/// The volume of most of its sounds.
inline constexpr float voiceVolume = 0.77f;

inline u32 grumSound(const xEnt* at, const char* name, float volume, float inner, float outer,
                     float delay = 0.0f) {
    return xSndPlay3D(xStrHash(name), volume, 0.0f, xSndPriorityNormal, {}, at, inner, outer,
                      sound_category::Effects, delay);
}

inline u32 grumSoundAt(const xVec3& at, const char* name, float volume, float inner, float outer,
                       float delay = 0.0f) {
    return xSndPlay3D(xStrHash(name), volume, 0.0f, xSndPriorityNormal, {}, &at, inner, outer,
                      sound_category::Effects, delay);
}

/// Not placed in the world.
inline u32 grumSound2D(const char* name, float volume) {
    return xSndPlay(xStrHash(name), volume, 0.0f, xSndPriorityNormal, {}, nullptr,
                    sound_category::Effects, 0.0f);
}

#pragma once

/// The 3D sounds of the big bosses: how their tuning sets each one ("sound[SOUND_TAUNT].volume"
/// and the rest), and how they are played, following a position that the caller keeps alive.

#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

struct BossSoundTweak {
    float volume = 1.0f;
    float range_inner = 0.0f;
    float range_outer = 0.0f;
    float delay = 0.0f;      ///< The fade-in time of a faded sound.
    float fade_zoru = 0.0f;  ///< The fade-out time of a faded sound.
};

/// Reads the keys of the sound `key` over `defaults`; the fade-out time only when it `fades`.
BossSoundTweak loadBossSoundTweak(ModelParams params, const char* key,
                                  const BossSoundTweak& defaults, bool fades);

/// Starts the sound at `position`, which it follows. Returns its handle.
u32 playBossSound(u32 soundID, const BossSoundTweak& how, bool fades, const xVec3* position,
                  float factor = 1.0f);
void stopBossSound(u32 handle, const BossSoundTweak& how, bool fades);

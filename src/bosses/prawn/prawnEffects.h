#pragma once

/// The prawn's sounds, its camera, its exhaust and its close-up: one set for the program, since a
/// scene has one prawn.

#include "bosses/prawn/prawnTweak.h"
#include "bosses/prawn/television.h"
#include "effects/emitters/xParEmitter.h"
#include "render/camera/xBinaryCamera.h"

namespace prawn {

inline xBinaryCamera boss_cam;
inline television closeup;

/// "PAREMIT_PRAWN_EXHAUST", found at each reset; null when the scene lacks it.
inline xParEmitter* exhaust = nullptr;
inline xParEmitterCustomSettings exhaustSettings;

/// Hashes the sounds' names.
void init_sound();
/// Forgets the held handles without stopping their sounds.
void reset_sound();
/// Starts the kind's sound at `position`, which the sound layer copies. A looped kind that must not
/// restart gives the handle it holds. Gives the handle, or 0.
u32 play_sound(SoundEnum kind, const xVec3& position, float scale);
/// A fading kind fades out over its fade time, another stops at once.
void kill_sound(SoundEnum kind, u32 handle);
/// The same for the handle that the kind holds, if any.
void kill_sound(SoundEnum kind);

}  // namespace prawn

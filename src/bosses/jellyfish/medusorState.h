#pragma once

/// The jellyfish's module state, one set for the program, since a scene has one such boss: its
/// emitters, its sounds and its camera.

#include "bosses/jellyfish/medusorTweak.h"
#include "effects/emitters/xParEmitter.h"
#include "render/camera/xBinaryCamera.h"
#include "world/flow/zFrameClock.h"

struct zNPCMedusor;

namespace medusor {

/// Found by name at every reset; any may be missing, and then emits nothing.
struct Emitters {
    xParEmitter* spawn = nullptr;
    xParEmitter* zap = nullptr;
    xParEmitter* shockRing = nullptr;
    xParEmitter* thumpRing = nullptr;
};

struct EmitterSettings {
    xParEmitterCustomSettings spawn;
    xParEmitterCustomSettings zap;
    xParEmitterCustomSettings shockRing;
    xParEmitterCustomSettings thumpRing;
};

inline Emitters emitters;
inline EmitterSettings emitterSettings;
inline xBinaryCamera boss_cam;

/// The ring particles and the thump's rings come one step of this at a time.
inline constexpr float fixedStep = nominalFrameStep;
/// A rate of one particle for each such step.
inline constexpr float perSecond = 1.0f / fixedStep;

/// Finds the emitters and primes their settings, as each reset does.
void findEmitters();

/// Hashes the sounds' names. Once per boss.
void initSounds();
void play_sound(SoundEnum id, const xVec3* position);
void kill_sound(SoundEnum id);
void kill_sounds();
void sound_update(float dt);

/// The 32-bit random numbers of the boss, and uniform ones in [0, 1).
u32 random32();
float randomUnit();

/// The tentacles' bones, from root to tip.
inline constexpr int tentacle_bone[7][4] = {
    {20, 21, 22, 23}, {16, 17, 18, 19}, {29, 30, 31, 32}, {5, 8, 9, 11},
    {33, 36, 37, 39}, {12, 13, 14, 15}, {24, 25, 26, 28},
};

}  // namespace medusor

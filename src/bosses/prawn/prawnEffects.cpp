/*
 * Starts and stops the prawn's sounds by kind, with one slot for each kind. init_sound() must run
 * before the first play_sound(), which takes the hashed name from the slot. play_sound() leaves
 * the newest handle there, which lets a looped kind refuse a restart and lets a sound be stopped
 * by its kind alone. Volumes, ranges and delays are read from the tuning at each start.
 */
#include "bosses/prawn/prawnEffects.h"

#include "bosses/prawn/prawnSounds.h"
#include "bosses/wrestler/tewlaSounds.h"
#include "foundation/text/xStrHash.h"
#include "sound/xSnd.h"

namespace prawn {
namespace {

/// How a kind of sound is played.
enum class SoundFlag : u8 {
    Fades = 0x1,      ///< In over its delay, out over its fade time.
    NoRestart = 0x2,  ///< While one plays, asking again gives that one.
};

struct SoundAsset {
    const char* name;
    Flags<SoundFlag> flags;
};

/// By `SoundEnum`.
constexpr SoundAsset sound_assets[MAX_SOUND] = {
    {prawnSound::prawnHit, {}},
    {tewlaSound::b101WlJump, {}},
    {prawnSound::rgWhirrLoop, {SoundFlag::Fades, SoundFlag::NoRestart}},
    {prawnSound::prAttackLoop, SoundFlag::Fades},
};

struct SoundSlot {
    u32 id = 0;
    u32 handle = 0;
};

SoundSlot sounds[MAX_SOUND];

/// Above the level's other sounds, so that the fight is always heard.
constexpr u32 soundPriority = 2048;
/// In semitones.
constexpr float soundPitch = 1.0f;

bool fades(SoundEnum kind) {
    return sound_assets[kind].flags.has(SoundFlag::Fades);
}

}  // namespace

void init_sound() {
    for (int kind = 0; kind < MAX_SOUND; ++kind) {
        sounds[kind].id = xStrHash(sound_assets[kind].name);
    }
}

void reset_sound() {
    for (SoundSlot& slot : sounds) {
        slot.handle = 0;
    }
}

u32 play_sound(SoundEnum kind, const xVec3& position, float scale) {
    SoundSlot& slot = sounds[kind];
    // The held handle wins, so the new position and scale are ignored. Only kill_sound and
    // reset_sound clear it, and a start that gave 0 is tried again at the next call.
    if (sound_assets[kind].flags.has(SoundFlag::NoRestart) && slot.handle) {
        return slot.handle;
    }
    const tweak_group::SoundTweak& how = tweak.sound[kind];
    const float volume = how.volume * scale;
    // The same delay tuning serves both ways of playing: a fading kind takes it as its fade-in
    // time, another as the delay of its start.
    if (fades(kind)) {
        slot.handle = xSndPlay3DFade(slot.id, volume, soundPitch, soundPriority, {}, &position,
                                     how.range_inner, how.range_outer, sound_category::Effects,
                                     0.0f, how.delay);
    } else {
        slot.handle =
            xSndPlay3D(slot.id, volume, soundPitch, soundPriority, {}, &position, how.range_inner,
                       how.range_outer, sound_category::Effects, how.delay);
    }
    return slot.handle;
}

void kill_sound(SoundEnum kind, u32 handle) {
    if (fades(kind)) {
        xSndStopFade(handle, tweak.sound[kind].fade_zoru);
    } else {
        xSndStop(handle);
    }
    // Cleared whichever handle was given. The beam's rings keep their own handles and are stopped
    // by those.
    sounds[kind].handle = 0;
}

void kill_sound(SoundEnum kind) {
    if (const u32 handle = sounds[kind].handle) {
        kill_sound(kind, handle);
    }
}

}  // namespace prawn

/*
 * Connects the ghost's code to the scene's particle emitters, the sound system and the two burn
 * ribbons. Emitters are looked up by name into one shared set, and the custom settings that go
 * with them are primed at the same time from the tweak values. Sound names are hashed once into a
 * table, and starting, stopping and volume changes then go through a sound's id, which selects its
 * hash, its tweak entry and whether it loops. The tweaks must therefore be filled before
 * findEmitters, and hashSounds must run before the first play_sound.
 */
#include "bosses/ghost/grimwakeEffects.h"

#include <string>

#include "bosses/ghost/grimwakeSounds.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/text/xStrHash.h"
#include "platform/base/report.h"
#include "sound/iSnd.h"
#include "sound/xSnd.h"

namespace grimwake {
namespace {

// Row for row the same order as the slots in slotOf: row 9, the flame light, fills flame[0]. A new
// emitter needs an entry at the same place in both lists.
constexpr const char* emitterNames[] = {
    emitterName::grimwakePlasma,      emitterName::grimwakeSparks,
    emitterName::grimwakeLight,       emitterName::grimwakeEyeglow0,
    emitterName::grimwakeEyeglow1,    emitterName::grimwakeDeath,
    emitterName::grimwakeDissolve,    emitterName::grimwakeFadeout,
    emitterName::grimwakeFadein,      emitterName::grimwakeFlameLight,
    emitterName::grimwakeFlameNormal, emitterName::grimwakeFlameSpray,
    emitterName::grimwakeFlameSnot,   emitterName::grimwakeSlimeTrail,
    emitterName::grimwakeHandTrail,   emitterName::grimwakeBlob,
};
constexpr int emitterCount = static_cast<int>(std::size(emitterNames));

// The table is local, but the pointers in it lead into the caller's set, so the result stays valid
// as long as that set. The row must be below emitterCount.
xParEmitter** slotOf(Emitters& set, int row) {
    xParEmitter** const slots[] = {
        &set.plasma,     &set.sparks,   &set.light,     &set.eyeGlow[0],
        &set.eyeGlow[1], &set.death,    &set.dissolve,  &set.fadeOut,
        &set.fadeIn,     &set.flame[0], &set.flame[1],  &set.flame[2],
        &set.snot,       &set.slime,    &set.handTrail, &set.blob,
    };
    // Catches a list that is longer than the other, but not two entries in a different order.
    static_assert(std::size(slots) == emitterCount);
    return slots[row];
}

xParEmitterCustomSettings settingsWith(Flags<ParCustomFlag> flags) {
    xParEmitterCustomSettings settings;
    settings.flags = flags;
    return settings;
}

// Whether a sound loops decides how it is started and how it is stopped, so both ends read it from
// here.
struct SoundAsset {
    const char* name;
    bool looped;
};

/// By `SoundEnum`.
constexpr SoundAsset sound_assets[MAX_SOUND] = {
    {grimwakeSound::gkEyebeamLoop, true}, {grimwakeSound::gkFlameLoop, true},
    {grimwakeSound::gkVaporLoop, true},   {grimwakeSound::gkFloatLoop, true},
    {grimwakeSound::gkGas, false},        {grimwakeSound::gkRevert, false},
};

// Zero until hashSounds has run.
u32 soundIDs[MAX_SOUND] = {};

/// Shared with the level's other sounds of least importance.
constexpr u32 soundPriority = xSndPriorityLowest;
/// In semitones: the ghost's sounds play a semitone above their recordings.
constexpr float ghostPitch = 1.0f;

constexpr float flameRate = 60.0f;

constexpr xFXRibbon::curve_node burnCurve[] = {
    {0, {255, 255, 255, 255}, 0.4f},
    {0.05f, {255, 255, 155, 255}, 0.2f},
    {0.15f, {205, 155, 55, 255}, 0.2f},
    {0.3f, {155, 55, 0, 255}, 0.2f},
    {0.45f, {55, 0, 0, 255}, 0.2f},
    {0.65f, {0, 0, 0, 255}, 0.4f},
    {1, {0, 0, 0, 0}, 0.6f},
};
constexpr float burnLife = 5.0f;
constexpr const char* burnTexture = effectTexture::streak;
constexpr const char* burnNames[] = {"Grimwake Left Burn", "Grimwake Right Burn"};

}  // namespace

void findEmitters() {
    for (int row = 0; row < emitterCount; ++row) {
        *slotOf(emitters, row) = zParEmitterFind(emitterNames[row]);
    }
    using enum ParCustomFlag;
    // The flags match what callers fill in for an emission. The beam goal, for one, writes a
    // position for plasma, sparks and light, and a rate for light alone.
    emitterSettings.plasma = settingsWith(Position);
    emitterSettings.sparks = settingsWith(Position);
    emitterSettings.light = settingsWith({Position, Rate});
    emitterSettings.light.rate.set(lightRatePerSecond * tweak.beam.light_rate);
    emitterSettings.flame = settingsWith({Position, Rate});
    emitterSettings.flame.rate.set(flameRate);
    emitterSettings.snot = settingsWith({Position, Velocity});
    emitterSettings.slime = settingsWith(Position);
}

// Looks the names up again and does not read the emitters set, so its answer does not depend on
// findEmitters having run.
void reportMissingEmitters() {
    std::string missing;
    for (int row = 0; row < emitterCount; ++row) {
        if (!zParEmitterFind(emitterNames[row])) {
            missing += missing.empty() ? "" : ", ";
            missing += emitterNames[row];
        }
    }
    if (!missing.empty()) {
        reportProblem("ghost: the scene has no %s; the ghost fights without them", missing.c_str());
    }
}

// A scene may lack an emitter, so null is accepted and callers need not test for it.
void enable_emitter(xParEmitter* emitter) {
    if (emitter) {
        emitter->flags.set(ParEmitterFlag::On);
    }
}

void disable_emitter(xParEmitter* emitter) {
    if (emitter) {
        emitter->flags.clear(ParEmitterFlag::On);
    }
}

void emit_particles(xParEmitter* emitter, float dt, const xParEmitterCustomSettings* settings) {
    if (settings) {
        xParEmitterEmitCustom(emitter, dt, settings);
    } else {
        xParEmitterEmit(emitter, dt);
    }
}

void hashSounds() {
    std::string missing;
    for (int id = 0; id < MAX_SOUND; ++id) {
        soundIDs[id] = xStrHash(sound_assets[id].name);
        // The hash is kept even when the lookup fails; a missing sound is reported and does not
        // stop the others from being set up.
        if (!iSndLookup(soundIDs[id])) {
            missing += missing.empty() ? "" : ", ";
            missing += sound_assets[id].name;
        }
    }
    if (!missing.empty()) {
        reportProblem("ghost: no package has the sounds %s; the ghost fights without them",
                      missing.c_str());
    }
}

// The volume is a share of the tweaked one: 0.5 with a tweak of 0.8 plays at 0.4. The same delay
// value is a fade-in time for a loop and a wait for a one-shot.
u32 play_sound(SoundEnum id, const xVec3* position, float volume) {
    const tweak_group::SoundTweak& how = tweak.sound[id];
    if (sound_assets[id].looped) {
        return xSndPlay3DFade(soundIDs[id], volume * how.volume, ghostPitch, soundPriority,
                              SoundFlag::PositionAsParent, position, how.range_inner,
                              how.range_outer, sound_category::Effects, 0.0f, how.delay);
    }
    return xSndPlay3D(soundIDs[id], volume * how.volume, ghostPitch, soundPriority,
                      SoundFlag::PositionAsParent, position, how.range_inner, how.range_outer,
                      sound_category::Effects, how.delay);
}

// The id must be the one the handle was started with, as it picks both the way of stopping and the
// fade time.
void kill_sound(SoundEnum id, u32 handle) {
    if (sound_assets[id].looped) {
        xSndStopFade(handle, tweak.sound[id].fade_zoru);
    } else {
        xSndStop(handle);
    }
}

// Scales as play_sound does, so a caller's 1.0 means the same loudness in both.
void set_volume(SoundEnum id, u32 handle, float volume) {
    xSndSetVol(handle, volume * tweak.sound[id].volume);
}

void initBurnMarks() {
    for (int eye = 0; eye < 2; ++eye) {
        xFXRibbon& ribbon = eye_scorch[eye];
        ribbon.init(burnNames[eye]);
        // The defaults go in first, because they would overwrite the values set below.
        ribbon.set_default_config();
        ribbon.set_curve(burnCurve);
        ribbon.set_texture(burnTexture);
        ribbon.cfg.life = burnLife;
        // Must follow the direct write to cfg, so that the ribbon takes up the new life.
        ribbon.refresh_config();
    }
}

}  // namespace grimwake

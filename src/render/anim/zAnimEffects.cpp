// The timed effects that a table asset can give its states.

#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCCommon.h"
#include "player/sound/zPlayerSoundNames.h"
#include "render/anim/zAnimAssets.h"
#include "render/anim/zAnimTableAsset.h"
#include "sound/xSnd.h"
#include "world/entity/xEnt.h"

namespace {

// Applied on top of each row's own volume: a Hero step plays at 0.6 * 0.65 = 0.39 of the sound's
// volume.
constexpr float footstepVolume = 0.65f;

struct Footsteps {
    FootstepSound id;
    const char* names[2];
    float volume;
    // Zero until `FootstepHackSceneEnter` has hashed the names, so that must run before a footstep
    // is played.
    u32 soundIds[2] = {};
};

Footsteps footsteps[] = {
    {FootstepSound::Hero, {playerSound::qzRun1L, playerSound::qzRun1R}, 0.6f},
    {FootstepSound::Tewla, {playerSound::wlRunKelpL, playerSound::wlRunKelpL}, 0.4f},
    {FootstepSound::Grumbo, {playerSound::grumRunRockDryL, playerSound::grumRunRockDryR}, 0.6f},
};

/// Counts every sound, not only footsteps: another sound in between repeats a foot.
u32 soundsPlayed = 0;

u32 playSound(const zAnimFxSound& sound, xEnt* owner) {
    // The count before the increment picks the foot: 0 for the first sound, 1 for the next, then 0
    // again.
    const u32 foot = soundsPlayed++ % 2;
    const float volume = sound.volume * xSndEffectVolume;
    const auto flags = SoundPlayFlags::fromRaw(sound.flags);
    for (const Footsteps& steps : footsteps) {
        if (steps.id == FootstepSound{sound.soundId.get()}) {
            // Footsteps go through the call that takes no owner or radius; other sounds are placed
            // at their owner below.
            return xSndPlay(steps.soundIds[foot], volume * steps.volume * footstepVolume,
                            sound.pitch, sound.priority, flags, nullptr, sound_category::Effects,
                            0.0f);
        }
    }
    return xSndPlay3D(sound.soundId, volume, sound.pitch, sound.priority, flags, owner,
                      sound.radius, sound_category::Effects, 0.0f);
}

/// An NPC plays the sound in its own way, or not at all.
u32 startSound(const zAnimFxSound& sound, xEnt* owner) {
    if (auto* npc = objectCast<zNPCCommon>(owner)) {
        u32 handle = 0;
        // A refusal becomes handle 0 and does not fall back to `playSound`, so an NPC can keep a
        // sound silent.
        return npc->SndPlayFromAFX(sound, handle) ? handle : 0;
    }
    return playSound(sound, owner);
}

}  // namespace

void FootstepHackSceneEnter() {
    for (Footsteps& steps : footsteps) {
        steps.soundIds[0] = xStrHash(steps.names[0]);
        steps.soundIds[1] = xStrHash(steps.names[1]);
    }
}

// Has the signature of an effect callback but starts nothing, so there is no handle to return.
u32 dummyEffectCB(AnimEffectEvent, xAnimActiveEffect*, xAnimSingle*, void*) {
    return 0;
}

u32 soundEffectCB(AnimEffectEvent event, xAnimActiveEffect* active, xAnimSingle*, void* object) {
    if (event == AnimEffectEvent::Start) {
        // The cast relies on the table being played by an `xEnt`. The handle returned here is the
        // one that Stop needs to find in `active->handle`.
        return startSound(*active->effect->userData<zAnimFxSound>(), static_cast<xEnt*>(object));
    }
    if (event == AnimEffectEvent::Stop) {
        xSndStop(active->handle);
    }
    return 0;
}

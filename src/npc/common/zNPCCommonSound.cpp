/// An NPC's four sound channels.

#include "foundation/util/xUtil.h"
#include "npc/common/zNPCCommon.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "render/anim/zAnimTableAsset.h"
#include "sound/xSFX.h"
#include "sound/xSnd.h"

namespace {

constexpr float fullVolumeRadius = 2.0f;
// Leans downwards: five of the seven lower the pitch and one raises it.
constexpr float randomPitches[] = {-5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f};

struct Loudness {
    float volume;
    u32 priority;
};

// Loud wins over the other flags. Soft together with Normal gives the middle level, as does no
// flag at all.
Loudness loudnessOf(Flags<NpcSoundFlag> flags) {
    if (flags.has(NpcSoundFlag::Loud)) {
        return {1.0f, 130};
    }
    if (flags.has(NpcSoundFlag::Soft) && !flags.has(NpcSoundFlag::Normal)) {
        return {0.7f, 121};
    }
    return {0.85f, 125};
}

// The parent handed to the sound system stands for one channel of this NPC. That is how
// SndChanIsBusy and SndKillSounds find a channel's sounds again. The cast to unsigned keeps the
// remainder from being negative.
const xEnt* parentTag(const xEnt* npc, int channel) {
    return xSndChannel(npc, static_cast<u32>(channel) % xSndChannelCount);
}

bool mustYield(const zNPCCommon& npc, Flags<NpcSoundFlag> flags) {
    return (flags.has(NpcSoundFlag::YieldsToChannel1) && npc.SndChanIsBusy(1)) ||
           (flags.has(NpcSoundFlag::YieldsToChannel3) && npc.SndChanIsBusy(3));
}

u32 play(const zNPCCommon& npc, u32 soundID, const NPCSndProp& props, float radius) {
    const auto [volume, priority] = loudnessOf(props.flags);
    const bool varies = props.flags.has(NpcSoundFlag::RandomPitch);
    const float pitch = varies ? xUtil_choose(randomPitches, std::size(randomPitches)) : 0.0f;
    SoundPlayFlags flags;
    // Since the parent is a channel, a sound is held to one instance per channel and not per NPC.
    flags.set(SoundFlag::OncePerParent, !props.flags.has(NpcSoundFlag::MayOverlap));
    const xEnt* parent = parentTag(&npc, props.channel());
    constexpr sound_category category = sound_category::Effects;

    // Tested before StaysPut, so it wins when both are set. The volume goes in without the factor
    // for effects that the two calls below apply.
    if (props.flags.has(NpcSoundFlag::NotPositional)) {
        return xSndPlay(soundID, volume, pitch, priority, flags, parent, category, 0.0f);
    }
    // Gives the sound a position instead of a parent to follow.
    if (props.flags.has(NpcSoundFlag::StaysPut)) {
        return xSndPlay3D(soundID, volume * xSndEffectVolume, pitch, priority, flags, &npc.Pos(),
                          fullVolumeRadius, radius, category, 0.0f);
    }
    return xSndPlay3D(soundID, volume * xSndEffectVolume, pitch, priority, flags, parent,
                      fullVolumeRadius, radius, category, 0.0f);
}

u32 pickSound(const NPCConfig& config, NpcSound type) {
    return NPCS_SndPickSimilar(type, config.ownSounds, config.otherSounds);
}

}  // namespace

// Returns 0 when nothing was started. Being too far from the camera or having to yield ends it
// early, and then the type is not marked as played.
u32 zNPCCommon::SndStart(u32 soundID, const NPCSndProp* props, float radius) {
    if (!props) {
        props = NPCS_SndFindProps(NpcSound::Any);
    }
    if (NPCC_ds2_toCam(Pos()) > SQ(radius) || mustYield(*this, props->flags)) {
        return 0;
    }
    const u32 handle = soundID != 0 ? play(*this, soundID, *props, radius) : 0;
    // Marks the type as played even for sound ID 0, so its delay starts although nothing is heard.
    NPCS_SndTypePlayed(props->type, props->tym_delay);
    return handle;
}

bool zNPCCommon::SndPlayRandom(NpcSound type) {
    return NPCS_SndOkToPlay(type) &&
           SndStart(pickSound(*cfg_npc, type), NPCS_SndFindProps(type), cfg_npc->SoundRadius) != 0;
}

// Returns true once the type may play, even if SndStart then refuses and `handleOut` becomes 0.
// When it returns false, `handleOut` is not written.
bool zNPCCommon::SndPlayFromAFX(const zAnimFxSound& effect, u32& handleOut) {
    const NpcSound type =
        NPCS_SndTypeFromHash(effect.soundId, cfg_npc->ownSounds, cfg_npc->otherSounds);
    if (!NPCS_SndOkToPlay(type)) {
        return false;
    }
    // A sound that belongs to no known type is played as it is; otherwise a similar one is picked
    // for variety.
    const u32 soundID = type == NpcSound::Any ? effect.soundId.get() : pickSound(*cfg_npc, type);
    handleOut = SndStart(soundID, NPCS_SndFindProps(type), cfg_npc->SoundRadius);
    return true;
}

bool zNPCCommon::SndPlayFromSFX(const xSFX* sfx, u32* handleOut) {
    // The old line is cut off first, and it stays cut off even if the new one cannot start.
    SndKillSounds(npcTalkChannel, false);
    // The smaller radius wins: 40 in the asset and 30 in the configuration give 30.
    const float radius = std::min(sfx->asset->outerRadius.get(), cfg_npc->SoundRadius);
    const u32 started =
        SndStart(sfx->asset->soundID, NPCS_SndFindProps(NpcSound::XSfxTalk), radius);
    if (handleOut) {
        *handleOut = started;
    }
    return started != 0;
}

bool zNPCCommon::SndIsAnyPlaying() const {
    for (int channel = 0; channel < npcSoundChannelCount; ++channel) {
        if (SndChanIsBusy(channel)) {
            return true;
        }
    }
    return false;
}

bool zNPCCommon::SndChanIsBusy(int channel) const {
    constexpr u32 anySound = 0;
    return xSndIsPlaying(anySound, parentTag(this, channel));
}

// With `all`, the count starts at `channel`, so pass 0 to go through the channels in order from
// the first.
void zNPCCommon::SndKillSounds(int channel, bool all) {
    const int count = all ? npcSoundChannelCount : 1;
    for (int each = channel; each < channel + count; ++each) {
        xSndStopChildren(parentTag(this, each));
    }
}

void zNPCCommon::SndQueUpdate(float dt) {
    bool anyWaits = false;
    for (NPCSndQueue& slot : sndQueue) {
        // The type Any marks a free slot.
        if (slot.type == NpcSound::Any) {
            continue;
        }
        slot.delay -= dt;
        if (slot.delay > 0.0f) {
            anyWaits = true;
        } else {
            // A slot is freed whether or not the sound started, so a refused sound is not tried
            // again. With 0.05 left and a dt of 0.1 it goes off in this call.
            SndStart(slot.soundID, NPCS_SndFindProps(slot.type), slot.radius);
            slot = {};
        }
    }
    flg_misc.set(NpcMiscFlag::SoundsQueued, anyWaits);
}

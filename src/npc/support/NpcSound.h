#pragma once

/// NPCs do not name their sounds. They ask for a type, and their kind's tables say which sounds
/// may play for it.

#include "platform/base/Flags.h"
#include "platform/base/types.h"

#include <span>

enum class en_NPC_SOUND : s32 {
    Any = -2,  ///< Of no type, and so never held back.
    ListEnd = 0,
    Encounter,
    Clanking,
    Exclaim,
    Ouch,
    Cheering,
    Respawn,
    Alert,
    Dizzy,
    Dance,
    Laugh,
    Attack,
    Punch,
    WepLaunch,
    Lightning,
    WarnBang,
    Death,
    DeathJelly,
    Bonked,
    Unbonked,
    TikiStack,
    TikiExplode,
    TikiThunder,
    XSfxTalk,
    OneLiner,
    OneLinerToo,
    Count,
};
using NpcSound = en_NPC_SOUND;

struct NPCSndTrax {
    NpcSound type;
    const char* name;
    u32 id = 0;  ///< Set by `NPCS_SndTablePrepare`; 0 when the scene lacks the sound.
};
using NPCSndTable = std::span<NPCSndTrax>;

/// Each NPC's sounds are started, asked about and stopped by channel.
inline constexpr int npcSoundChannelCount = 4;
inline constexpr int npcTalkChannel = 2;

enum class NpcSoundFlag : u32 {
    Channel1 = 0x1,
    Channel2 = 0x2,
    Channel3 = 0x3,
    ChannelMask = 0x3,
    Loud = 0x100,
    Normal = 0x200,
    Soft = 0x400,
    RandomPitch = 0x800,
    MayOverlap = 0x1000,  ///< Plays even while this NPC is playing the same sound.
    StaysPut = 0x2000,    ///< Does not follow the NPC, and is on no channel.
    YieldsToChannel3 = 0x8000,
    NotPositional = 0x10000,
    YieldsToChannel1 = 0x20000,
};

struct NPCSndProp {
    NpcSound type;
    Flags<NpcSoundFlag> flags;
    float tym_delay;  ///< For this long, no NPC starts another sound of the type.

    int channel() const { return static_cast<int>((flags & NpcSoundFlag::ChannelMask).raw()); }
};

#pragma once

/// The `ATBL` asset, which says what the states of a table built in code play:
///
///     header | ids of the raw blocks | file entries | state entries | index lists and effects

#include "platform/base/endian.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimTable.h"

/// The numbered table builders. Any larger selector is the hash of a builder's name.
enum class AnimTableBuilder : u32 {
    Hero,
    Common,
    Grumbo,
    Tewla,
    Villager,
    CorvelTongue,
    LassoGuide,
    Hammer,
    ZivZiv,
    GRodo,
    Monsoon,
    DoraroZoru,
    ArfDog,
    ArfArf,
    Chuck,
    Tubelet,
    Slick,
    Ambient,
    Tiki,
    Fodder,
    Duplotron,
    Jelly,
    Test,
    Saltcrown,
    Medusor,
    Grimwake,
    Prawn,
    BossTewla,
    BossGrumbo,
    BossQZ1,
    BossQZ2,
    BossSCorvyArm,
    BossDorrig,
    BoulderVehicle,
    BossTewlaHead,
    BalloonBoy,
    AutoEventSmall,
    SlickShield,
    SuperFriend,
    ThunderCloud,
    HudIdle,
    NightLight,
    HazardStd,
    FloatDevice,
    CruiseBubble,
    BossTewlaScoreboard,
    AirholmQZ,
    Unassigned,
    Count,
};
static_assert(static_cast<u32>(AnimTableBuilder::Count) == 48);

/// A builder that has no number, and is selected by the hash of this name.
inline constexpr const char* sauceTableBuilder = "ZNPC_AnimTable_TTSauce";

struct zAnimTableAsset {
    be<u32> unused;
    be<u32> rawCount;
    be<u32> fileCount;
    be<u32> stateCount;
    be<AnimTableBuilder> builder;
};
static_assert(sizeof(zAnimTableAsset) == 20);

struct zAnimFileEntry {
    be<Flags<AnimFileFlag>> flags;
    be<float> duration;
    be<float> zoruOffset;  ///< Negative plays the whole block.
    be<u16> gridSize[2];
    be<u32> rawIndicesOffset;  ///< Of one index into the raw ids for each block of the grid.
    be<u32> unused[3];
};
static_assert(sizeof(zAnimFileEntry) == 32);

struct zAnimStateEntry {
    be<u32> stateId;
    be<u32> fileIndex;
    be<u32> effectCount;
    be<u32> effectsOffset;
    be<float> speed;
    be<u32> subStateId;  ///< Unless 0, the file is one of several that the state picks from.
    be<u32> subStateCount;
};
static_assert(sizeof(zAnimStateEntry) == 28);

enum class AnimEffectType : u32 { Dummy, Sound, Count };

/// Followed by its user data, and then by the next effect.
struct zAnimEffectEntry {
    be<u32> unused;
    be<float> startZoru;
    be<float> endZoru;
    be<Flags<AnimEffectFlag>> flags;
    be<AnimEffectType> type;
    be<u32> userDataSize;
};
static_assert(sizeof(zAnimEffectEntry) == 24);

/// Sound ids that stand for a pair of footstep sounds, played in turn.
enum class FootstepSound : u32 { Hero = 0x42B584CB, Tewla = 0x56E1F71E, Grumbo = 0x331BDF8F };

/// The user data of a sound effect.
struct zAnimFxSound {
    be<u32> soundId;
    be<float> volume;
    be<float> pitch;
    be<u32> priority;
    be<u32> flags;
    be<float> radius;
};
static_assert(sizeof(zAnimFxSound) == 24);

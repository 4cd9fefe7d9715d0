#pragma once

/// What a level says about an NPC.

#include "world/entity/xEntAsset.h"

struct xEntNPCAsset {
    be<u32> flags;
    be<u32> modelNameHash;   ///< Chooses the type, unless the model information names one.
    be<u32> settingsID;      ///< 0 for the default settings.
    be<u32> movePointID;     ///< Where its path begins; 0 for none.
    be<u32> taskBoxID;       ///< What a townsperson has to say to the hero.
    be<u32> otherTaskBoxID;  ///< And to his friends.
};
static_assert(sizeof(xEntNPCAsset) == 24);

/// A `VIL ` asset. The links follow.
struct zNPCAsset : xEntAsset {
    xEntNPCAsset npc;
};
static_assert(sizeof(zNPCAsset) == 108);

/// The dynamic asset that `zNPCSettings` is read from.
struct zNPCSettingsAsset : xDynAsset {
    static constexpr const char* typeName = "game_object:NPCSettings";
    static constexpr BaseType ownBaseType{0x37};  ///< No scene makes an object of it.

    be<s32> basisType;
    u8 allowDetect = 1;
    u8 allowPatrol = 1;
    u8 allowWander = 1;
    u8 reduceCollide = 0;
    u8 useNavSplines = 1;
    u8 padding[3] = {};
    u8 allowChase = 1;
    u8 allowAttack = 1;
    u8 assumeLOS = 0;
    u8 assumeFOV = 0;
    be<s32> duploWaveMode;
    be<float> duploSpawnDelay = 5.0f;
    be<s32> duploSpawnLifeMax = -1;
};
static_assert(sizeof(zNPCSettingsAsset) == 44);

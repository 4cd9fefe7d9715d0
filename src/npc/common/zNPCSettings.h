#pragma once

#include "npc/common/zNPCAsset.h"

/// The behaviours that a level switches on and off for each NPC.
struct zNPCSettings {
    s32 basisType = 0;
    bool allowDetect = false;  ///< It may notice the player.
    bool allowPatrol = false;
    bool allowWander = false;
    bool reduceCollide = false;
    bool useNavSplines = false;
    bool allowChase = false;
    bool allowAttack = false;
    bool assumeLOS = false;
    bool assumeFOV = false;
    s32 duploWaveMode = 0;  ///< These three are for an NPC that spawns others.
    float duploSpawnDelay = 0.0f;
    s32 duploSpawnLifeMax = 0;  ///< How many in all; -1 for no limit.

    zNPCSettings() = default;
    explicit zNPCSettings(const zNPCSettingsAsset& asset);
};

/// The default settings for identifier 0, and for an asset that is missing or too short.
const zNPCSettingsAsset* zNPCSettings_Find(u32 id);
void zNPCSettings_MakeDummy();

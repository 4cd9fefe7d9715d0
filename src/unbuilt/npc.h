#pragma once

#include "packages/AssetView.h"
#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct xEnt;
struct xScene;
struct zAnimFxSound;

// xBehaveMgr
inline void xBehaveMgr_Startup() {}

// xNPCBasic. Stands for the member `SelfType` of an entity that is an NPC.
inline u32 xNPCBasic_SelfType(const xEnt* /*npc*/) {
    return 0;
}

// The NPCs' support functions
inline bool NPCC_NPCIsConversing() {
    return false;
}
inline void NPCC_MakeASplash(const xVec3& /*pos*/, float /*strength*/) {}

// zNPCMgr
inline void zNPCMgr_Startup() {}
inline void zNPCMgr_scenePrepare(int /*npcCount*/) {}
inline xEnt* zNPCMgr_createNPCInst(int /*index*/, AssetView) {
    return nullptr;
}
inline void zNPCMgr_scenePostInit() {}
inline void zNPCMgr_scenePostSetup() {}
inline void zNPCMgr_sceneReset() {}
inline void zNPCMgr_sceneFinish() {}
inline void zNPCMgr_sceneTimestep(xScene*, float /*dt*/) {}
inline void zNPCMgr_scenePostRender() {}
inline void zNPCMgr_scenePostParticleRender() {}

// zNPCCommon
enum class NpcShadowFlag : u32 { OnOneReceiver = 0x08, OnAllReceivers = 0x10 };

/// Stands for the shadow flags of an entity that is an NPC.
inline Flags<NpcShadowFlag> zNPCCommon_ShadowFlags(const xEnt* /*npc*/) {
    return {};
}
/// `zNPCCommon::SndPlayFromAFX`: positive when the NPC played the sound, negative to forbid it.
inline int zNPCCommon_SndPlayFromAFX(xEnt* /*npc*/, const zAnimFxSound&, u32& /*handle*/) {
    return 0;
}
inline bool zNPCCommon_IsHealthy(const xEnt* /*npc*/) {
    return true;
}
inline void zNPCCommon_EjectPhlemOnPawz() {}
inline void zNPCCommon_Glyphs_RenderAll(bool /*opaque*/) {}
inline void zNPCCommon_Hazards_RenderAll(bool /*opaque*/) {}

#pragma once

#include "packages/AssetView.h"
#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct xAnimState;
struct xBase;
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

// These stand for the members of the same names, of an entity that is an NPC.
enum class en_NPC_CARRY_STATE : s32 { PickedUp = 1, Thrown = 2 };
enum class en_LASSO_EVENT : s32 { Begin = 0, GrabStart = 2, GrabEnd = 3, Yank = 4, Abort = 5 };
enum class NpcDamage : s32 { Side = 3, Instakill = 4 };

struct zNPCLassoInfo {
    xEnt* lassoee = nullptr;
    xAnimState* holdGuideAnim = nullptr;
    xAnimState* grabGuideAnim = nullptr;
};

inline void zNPCCommon_SetCarryState(xEnt* /*npc*/, en_NPC_CARRY_STATE) {}
inline void zNPCCommon_LassoNotify(xEnt* /*npc*/, en_LASSO_EVENT) {}
inline bool zNPCCommon_IsHealthy(const xEnt* /*npc*/) {
    return true;
}
inline zNPCLassoInfo* zNPCCommon_GimmeLassInfo(xEnt* /*npc*/) {
    return nullptr;
}
inline void zNPCCommon_Damage(xEnt* /*npc*/, NpcDamage, xBase* /*from*/, const xVec3* /*push*/) {}

inline void zNPCCommon_EjectPhlemOnPawz() {}
inline void zNPCCommon_Glyphs_RenderAll(bool /*opaque*/) {}
inline void zNPCCommon_Hazards_RenderAll(bool /*opaque*/) {}

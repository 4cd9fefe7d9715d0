#pragma once

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct xScene;
struct zCutsceneMgr;
struct zNPCCommon;

// zNPCSpawner
inline void zNPCSpawner_Startup() {}
inline void zNPCSpawner_Shutdown() {}
inline void zNPCSpawner_ScenePrepare() {}
inline void zNPCSpawner_SceneFinish() {}

// zNPCHazard
inline void zNPCHazard_Startup() {}
inline void zNPCHazard_Shutdown() {}
inline void zNPCHazard_ScenePrepare() {}
inline void zNPCHazard_ScenePostInit() {}
inline void zNPCHazard_SceneReset() {}
inline void zNPCHazard_SceneFinish() {}
inline void zNPCHazard_Timestep(float /*dt*/) {}

enum HazardFlag : u32 {
    HAZ_FLAG_RECYCLE = 0x4,
    HAZ_FLAG_HURTS = 0x2000,
    HAZ_FLAG_PHYSICAL = 0x8000,
    HAZ_FLAG_SHOOTABLE = 0x200000,
};

struct NPCHazard {
    Flags<HazardFlag> flags;
    xVec3 pos;
    float scaleNow = 0.0f;  ///< Its radius.

    void MarkForRecycle() { flags.set(HAZ_FLAG_RECYCLE); }
};

inline void HAZ_Iterate(bool (* /*visit*/)(NPCHazard&, void*), void* /*data*/,
                        Flags<HazardFlag> /*anyOf*/) {}
inline void zNPCCommon_Hazards_RenderAll(bool /*opaque*/) {}
inline void NPCC_MakeASplash(const xVec3& /*pos*/, float /*strength*/) {}

// zNPCFXCinematic
inline void zNPCFXStartup() {}
inline void zNPCFXShutdown() {}
inline bool zNPCFXCutscenePrep(xScene*, float /*dt*/, zCutsceneMgr*) {
    return false;
}
inline void zNPCFXCutscene(xScene*, float /*dt*/, zCutsceneMgr*) {}
inline void zNPCFXCutsceneDone(xScene*, float /*dt*/, zCutsceneMgr*) {}

// zNPCFrothling
inline void zNPCFrothling_AlphaUpdate(float /*dt*/) {}

// zNPCTypeAmbient
inline void ZNPC_Ambient_Startup() {}
inline void ZNPC_Ambient_Shutdown() {}

#pragma once

#include "platform/base/vectors.h"

struct xScene;
struct zCutsceneMgr;
struct zNPCCommon;

// zNPCSpawner
inline void zNPCSpawner_Startup() {}
inline void zNPCSpawner_Shutdown() {}
inline void zNPCSpawner_ScenePrepare() {}
inline void zNPCSpawner_SceneFinish() {}

// zNPCSupport
inline void NPCSupport_Startup() {}
inline void NPCSupport_Shutdown() {}
inline void NPCSupport_ScenePrepare() {}
inline void NPCSupport_ScenePostInit() {}
inline void NPCSupport_SceneReset() {}
inline void NPCSupport_SceneFinish() {}
inline void NPCSupport_Timestep(float /*dt*/) {}

enum class en_NPC_UI_WIDGETS { Talk };

struct NPCWidget {
    bool IsVisible() const { return false; }
    bool Off(const zNPCCommon*, bool /*force*/) { return true; }
};

inline NPCWidget* NPCWidget_Find(en_NPC_UI_WIDGETS) {
    return nullptr;
}

// zNPCGlyph
inline void zNPCCommon_Glyphs_RenderAll(bool /*opaque*/) {}

// zNPCHazard
inline void zNPCCommon_Hazards_RenderAll(bool /*opaque*/) {}
inline void NPCC_MakeASplash(const xVec3& /*pos*/, float /*strength*/) {}

// zNPCFXCinematic
inline void zNPCFXStartup() {}
inline void zNPCFXShutdown() {}

// zNPCTypeVillager
inline void ZNPC_Villager_Startup() {}
inline void ZNPC_Villager_Shutdown() {}
inline void zNPCVillager_ScenePrepare() {}
inline void zNPCVillager_ScenePostInit() {}
inline void zNPCVillager_SceneReset() {}
inline void zNPCVillager_SceneFinish() {}
inline void zNPCVillager_SceneTimestep(xScene*, float /*dt*/) {}

// zNPCTypeAmbient
inline void ZNPC_Ambient_Startup() {}
inline void ZNPC_Ambient_Shutdown() {}

// zNPCTypeTest
inline void ZNPC_Test_Startup() {}
inline void ZNPC_Test_Shutdown() {}

// zNPCFXCinematic
inline bool zNPCFXCutscenePrep(xScene*, float /*dt*/, zCutsceneMgr*) {
    return false;
}
inline void zNPCFXCutscene(xScene*, float /*dt*/, zCutsceneMgr*) {}
inline void zNPCFXCutsceneDone(xScene*, float /*dt*/, zCutsceneMgr*) {}

#pragma once

struct zScene;

// zNPCBoss
inline void ZNPC_Boss_Startup() {}
inline void ZNPC_Boss_Shutdown() {}
inline void zNPCBoss_ScenePrepare() {}
inline void zNPCBoss_SceneFinish() {}

// zNPCSubBoss
inline void ZNPC_SubBoss_Startup() {}
inline void ZNPC_SubBoss_Shutdown() {}
inline void zNPCSubBoss_ScenePrepare() {}
inline void zNPCSubBoss_SceneFinish() {}

// zNPCBTewla
inline void zNPCBTewla_AddBoundEntsToGrid(zScene*) {}
inline void zNPCBTewla_GameIsPaused(zScene*) {}

// zNPCBGrumbo
inline void zNPCBGrumbo_AddBoundEntsToGrid(zScene*) {}
inline void zNPCBGrumbo_GameIsPaused(zScene*) {}

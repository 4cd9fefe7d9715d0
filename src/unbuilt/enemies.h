#pragma once

struct xScene;
struct zScene;

// zNPCTypeRobot
inline void ZNPC_Robot_Startup() {}
inline void ZNPC_Robot_Shutdown() {}
inline void zNPCRobot_ScenePrepare() {}
inline void zNPCRobot_ScenePostInit() {}
inline void zNPCRobot_SceneReset() {}
inline void zNPCRobot_SceneFinish() {}
inline void zNPCRobot_Timestep(xScene*, float /*dt*/) {}

// zNPCTypeDuplotron
inline void ZNPC_Duplotron_Startup() {}
inline void ZNPC_Duplotron_Shutdown() {}
inline void zNPCDuplotron_ScenePrepare() {}
inline void zNPCDuplotron_ScenePostInit() {}
inline void zNPCDuplotron_SceneFinish() {}

// zNPCTiki
inline void ZNPC_Tiki_Startup() {}
inline void ZNPC_Tiki_Shutdown() {}
inline void zNPCTiki_Timestep(xScene*, float /*dt*/) {}
inline void zNPCTiki_InitStacking(zScene*) {}
inline void zNPCTiki_InitFX(zScene*) {}

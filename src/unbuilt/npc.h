#pragma once

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

struct xScene;
struct zCutsceneMgr;
struct zNPCCommon;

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

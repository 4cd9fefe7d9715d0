#pragma once

struct zScene;

// zNPCBTewla
inline void zNPCBTewla_AddBoundEntsToGrid(zScene*) {}
inline void zNPCBTewla_GameIsPaused(zScene*) {}

// zNPCBGrumbo
inline void zNPCBGrumbo_AddBoundEntsToGrid(zScene*) {}
inline void zNPCBGrumbo_GameIsPaused(zScene*) {}

/*
 * Gives callers empty inline bodies, so these enemy hooks can be called but change nothing.
 */
#pragma once

#include "npc/brain/xGoal.h"

struct xScene;
struct zScene;
struct zNPCRobot;

// zNPCTiki
inline void ZNPC_Tiki_Startup() {}
inline void ZNPC_Tiki_Shutdown() {}
inline void zNPCTiki_Timestep(xScene*, float /*dt*/) {}
inline void zNPCTiki_InitStacking(zScene*) {}
inline void zNPCTiki_InitFX(zScene*) {}

#pragma once

#include "npc/brain/xGoal.h"

struct xScene;
struct zScene;
struct zNPCRobot;

// The robot kinds
inline void zNPCDoraro_Timestep(float /*dt*/) {}
/// Doraro-Zoru's detection and alert rules.
inline GoalRequest SLEP_grul_goAlert(xGoal*, void*, float, void*) {
    return {};
}
inline GoalRequest SLEP_grul_alert(xGoal*, void*, float, void*) {
    return GoalRequest::push(GoalId::AlertDoraro);
}

// zNPCTiki
inline void ZNPC_Tiki_Startup() {}
inline void ZNPC_Tiki_Shutdown() {}
inline void zNPCTiki_Timestep(xScene*, float /*dt*/) {}
inline void zNPCTiki_InitStacking(zScene*) {}
inline void zNPCTiki_InitFX(zScene*) {}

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
/// `zNPCSlick::RopePopsShield`: roping the Dodav pops its bubble shield.
inline void zNPCSlick_RopePopsShield(zNPCRobot&) {}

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

#pragma once

#include "platform/base/vectors.h"

struct RpAtomic;
struct RpClump;
struct RpWorld;
struct RwCamera;
struct RwTexture;
struct xBase;
struct xCamera;
struct xEnt;
struct xEnvAsset;
struct xScene;
struct zScene;

// xParMgr
inline void xParMgrInit() {}
inline void xParMgrRender() {}

// xParSys
inline void xParSysRender(xBase*) {}
inline void xParSysExit(xBase*) {}

// xParEmitter
inline void xParEmitterDestroy() {}

// zParCmd
inline void zParCmdInit() {}
inline void zParCmdFindClipVolumes() {}

// xPTankPool
inline void xPTankPoolSceneEnter() {}
inline void xPTankPoolSceneExit() {}
inline void xPTankPoolRender() {}

// zParPTank
inline void zParPTankInit() {}
inline void zParPTankExit() {}
inline void zParPTankSceneEnter() {}
inline void zParPTankSceneExit() {}
inline void zParPTankUpdate(float /*dt*/) {}
inline void zParPTankRender() {}

// zShrapnel
inline void zShrapnel_GameInit() {}
inline void zShrapnel_SceneInit(zScene*) {}
inline void zShrapnel_Reset() {}
inline void zShrapnel_Update(float /*dt*/) {}
inline void zShrapnel_Render() {}

// xClimate
struct _tagClimate {};
inline _tagClimate gClimate;

inline void xClimateInit(_tagClimate*) {}
inline void xClimateInitAsset(_tagClimate*, xEnvAsset*) {}
inline void xClimateSetRain(float /*strength*/) {}
inline void xClimateSetSnow(float /*strength*/) {}
inline void xClimateUpdate(_tagClimate*, float /*dt*/) {}

// xFFX
inline void xFFXApply(xEnt*, xScene*, float /*dt*/) {}
inline void xFFXPoolInit(u32 /*count*/) {}
inline void xFFXShakePoolInit(u32 /*count*/) {}
inline void xFFXRotMatchPoolInit(u32 /*count*/) {}

// zLightning
inline void zLightningInit() {}
inline void zLightningUpdate(float /*dt*/) {}
inline void zLightningRender() {}

// xDecal
inline void xDecalInit() {}
inline void xDecalDestroy() {}
inline void xDecalUpdate(float /*dt*/) {}
inline void xDecalRender() {}

// xFX
inline void xFXInit() {}
inline void xFXStartup() {}
inline void xFXPreAllocMatFX(RpClump*) {}
inline void xFX_SceneEnter(RpWorld*) {}
inline void xFXScenePrepare() {}
inline void xFXSceneInit() {}
inline void xFXSceneSetup() {}
inline void xFXSceneReset() {}
inline void xFXSceneFinish() {}
inline void xFXRingRender() {}
inline void xFXAuraRender() {}

// xFXanimUV
inline void xFXanimUVSetTranslation(const xVec3&) {}
inline void xFXanimUVSetScale(const xVec3&) {}
inline void xFXanimUVSetAngle(float /*radians*/) {}
inline void xFXanimUV2PSetTranslation(const xVec3&) {}
inline void xFXanimUV2PSetScale(const xVec3&) {}
inline void xFXanimUV2PSetAngle(float /*radians*/) {}
inline void xFXanimUV2PSetTexture(RwTexture*) {}
inline void xFXanimUVAtomicSetup(RpAtomic*) {}

// xFXRibbon
inline void xFXRibbonSceneEnter() {}
inline void xFXRibbonRender() {}

// xFXStreak, xFXShine and xFXFireworks
inline void xFXStreakInit() {}
inline void xFXStreakUpdate(float /*dt*/) {}
inline void xFXStreakRender() {}
inline void xFXShineInit() {}
inline void xFXShineUpdate(float /*dt*/) {}
inline void xFXShineRender() {}
inline void xFXFireworksInit(const char* /*trail*/, const char* /*burst1*/, const char* /*burst2*/,
                             const char* /*burstSound*/, const char* /*launchSound*/) {}
inline void xFXFireworksUpdate(float /*dt*/) {}

// xScrFx
inline void xScrFxInit() {}
inline void xScrFxReset() {}
inline void xScrFxUpdate(RwCamera*, float /*dt*/) {}
inline void xScrFxRender(RwCamera*) {}
inline void xScrFxFade(iColor_tag /*from*/, iColor_tag /*to*/, float /*seconds*/,
                       void (* /*done*/)(), bool /*hold*/) {}
inline void xScrFxDrawScreenSizeRectangle() {}
inline void xScrFxLetterbox(bool /*on*/) {}
inline void xScrFxLetterboxReset() {}
inline void xScrFxLetterBoxSetSize(float) {}
inline void xScrFxLetterBoxSetAlpha(u8) {}
inline void xScrFXGlareRender(xCamera*) {}
inline void xScrFXFullScreenGlareRender() {}

// iScrFx
inline void iScrFxCameraCreated(RwCamera*) {}
inline void iScrFxCameraDestroyed(RwCamera*) {}
inline void iScrFxCameraEndScene(RwCamera*) {}
inline void iScrFxPostCameraEnd(RwCamera*) {}

// zFX
inline void zFX_SceneEnter(RpWorld*) {}
inline void zFX_SceneExit(RpWorld*) {}
inline void zFX_SceneReset() {}
inline void zFXUpdate(float /*dt*/) {}
inline void zFX_SpawnBubbleWall() {}
inline void zFX_SpawnBubbleMenuTrail(const xVec3& /*pos*/, u32 /*count*/,
                                     const xVec3* /*posSpread*/, const xVec3* /*velSpread*/) {}

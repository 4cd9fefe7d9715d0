#pragma once

#include "packages/AssetView.h"
#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "world/events/EventArguments.h"

struct RpAtomic;
struct RpClump;
struct RpWorld;
struct RwCamera;
struct RwRaster;
struct RwTexture;
struct xBase;
struct xCamera;
struct xEnt;
struct xEnvAsset;
struct xModelInstance;
struct xScene;
struct xParEmitter;
struct zScene;

RpAtomic* RpAtomicRenderDefault(RpAtomic* atomic);

// xParMgr
inline void xParMgrInit() {}
inline void xParMgrRender() {}

// xParSys
inline void xParSysRender(xBase*) {}
inline void xParSysExit(xBase*) {}

// xParEmitter
inline void xParEmitterDestroy() {}

enum class ParInterpMode : u32 { ConstA };

struct xParInterp {
    void set(float /*a*/, float /*b*/, float /*period*/, ParInterpMode) {}
};

enum class ParCustomFlag : u32 {
    Life = 0x2,
    SizeBirth = 0x4,
    SizeDeath = 0x8,
    Rate = 0x10,
    VelocityAngle = 0x40,
    Position = 0x100,
    Velocity = 0x200,
    ColorBirth = 0x400,
    ColorDeath = 0x800,
    Radius = 0x1000,
};

struct xParEmitterCustomSettings {
    xParInterp rate;
    xParInterp life;
    xParInterp sizeBirth;
    xParInterp sizeDeath;
    xParInterp colorBirth[4];
    xParInterp colorDeath[4];
    Flags<ParCustomFlag> flags;
    float radius = 0.0f;
    xVec3 pos;
    xVec3 vel;
    float velAngleVariation = 0.0f;
};

inline xParEmitter* zParEmitterFind(const char* /*name*/) {
    return nullptr;
}
inline void xParEmitterEmitCustom(xParEmitter*, float /*dt*/, const xParEmitterCustomSettings*) {}
/// Stands for writing the rate in its property asset.
inline void xParEmitter_SetRate(xParEmitter*, float /*rate*/) {}

// zParCmd
inline void zParCmdInit() {}
inline void zParCmdFindClipVolumes() {}

// xPTankPool
inline void xPTankPoolSceneEnter() {}
inline void xPTankPoolSceneExit() {}
inline void xPTankPoolRender() {}

// zParPTank
inline int zParPTankConvertEmitRate(xParEmitter*, float /*dt*/) {
    return 0;
}
inline void zParPTankSpawnSparkles(std::span<const xVec3> /*positions*/) {}
inline bool gPTankDisable = false;

inline void zParPTankSpawnBubbles(const xVec3* /*positions*/, const xVec3* /*velocities*/,
                                  u32 /*count*/, float /*size*/) {}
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
/// Stands for calling a shrapnel asset's launch routine. False for no such asset, or no routine.
inline bool zShrapnel_Launch(AssetView /*shrapnel*/, xModelInstance*,
                             const xVec3* /*velocity*/ = nullptr) {
    return false;
}

// xClimate
struct _tagClimate {};
inline _tagClimate gClimate;

inline void xClimateInit(_tagClimate*) {}
inline void xClimateInitAsset(_tagClimate*, xEnvAsset*) {}
inline void xClimateSetRain(float /*strength*/) {}
inline void xClimateSetSnow(float /*strength*/) {}
inline void xClimateUpdate(_tagClimate*, float /*dt*/) {}

// xFFX
/// The player's tilt toward the floor.
struct xFFXRotMatchState {
    bool matching = false;  ///< In the last frame.
    float timer = 0.0f;     ///< Since matching began, or since the delay after it ended.
    float matchZoru = 0.0f;
    float relaxZoru = 0.0f;
    float maxAngle = 0.0f;
    xFFXRotMatchState* next = nullptr;
};

using xFFXEffectCB = void (*)(xEnt*, xScene*, float dt, void* data);

struct xFFX {
    xFFXEffectCB doEffect = nullptr;
    xFFX* next = nullptr;
};

struct xFFXShakeState {
    xVec3 direction;
    float duration = 0.0f;
    float frequency = 0.0f;
    float decay = 0.0f;
};

inline xFFXShakeState* xFFXShakeAlloc() {
    return nullptr;
}
inline void xFFXShakeFree(xFFXShakeState*) {}
inline void xFFXShakeUpdateEnt(xEnt*, xScene*, float /*dt*/, void* /*data*/) {}
inline s32 xFFXAddEffect(xEnt*, xFFXEffectCB, void* /*data*/) {
    return -1;
}
inline void xFFXTurnOn(xFFX*) {}
inline void xFFXTurnOff(xFFX*) {}
inline xFFXRotMatchState* xFFXRotMatchAlloc() {
    return nullptr;
}
inline void xFFXApply(xEnt*, xScene*, float /*dt*/) {}
inline void xFFXPoolInit(u32 /*count*/) {}
inline void xFFXShakePoolInit(u32 /*count*/) {}
inline void xFFXRotMatchPoolInit(u32 /*count*/) {}

// zLightning
struct zLightning;
enum class LightningType : u32 { Line, Rotating, Zeus, Func };

enum class LightningFlag : u32 {
    RotScalar = 0x8,
    NoTimer = 0x10,
    Arc = 0x20,
    TaperAtEnd = 0x400,
    TaperAtStart = 0x800,
    NoFadeOut = 0x1000,
};

struct _tagLightningAdd {
    LightningType type = LightningType::Line;
    float setupDegrees = 0.0f;
    float moveDegrees = 0.0f;
    float rotRadius = 0.0f;
    const xVec3* start = nullptr;
    const xVec3* end = nullptr;
    s16 totalPoints = 0;
    float arcHeight = 0.0f;
    float thickness = 0.0f;
    iColor_tag color;
    float randRadius = 0.0f;
    Flags<LightningFlag> flags;
    float normalOffset = 0.0f;
    float backOffset = 0.0f;
    float sideOffset = 0.0f;
};

inline zLightning* zLightningAdd(const _tagLightningAdd&) {
    return nullptr;
}
inline void zLightningModifyEndpoints(zLightning*, const xVec3* /*start*/, const xVec3* /*end*/) {}
inline void zLightningKill(zLightning*) {}
inline void zLightningInit() {}
inline void zLightningUpdate(float /*dt*/) {}
inline void zLightningRender() {}

// xDecal
inline void xDecalInit() {}
inline void xDecalDestroy() {}
inline void xDecalUpdate(float /*dt*/) {}
inline void xDecalRender() {}

// xFX
inline void xFXAtomicEnvMapSetup(RpAtomic*, u32 /*textureID*/, float /*shininess*/) {}
inline void xFXAuraAdd(void* /*owner*/, const xVec3& /*pos*/, iColor_tag, float /*size*/) {}
inline void xFXInit() {}
inline RpAtomic* xFXBubbleRender(RpAtomic* atomic) {
    return RpAtomicRenderDefault(atomic);
}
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
inline u32 xFXStreakStart(float /*interval*/, float /*fadeRate*/, float /*intensity*/,
                          u32 /*textureID*/, const iColor_tag*, const iColor_tag*, bool /*taper*/) {
    return 0;
}
inline void xFXStreakUpdate(u32 /*streak*/, const xVec3&, const xVec3&) {}
inline void xFXStreakStop(u32 /*streak*/) {}
inline void xFXStreakRender() {}
inline void xFXShineInit() {}
inline void xFXShineStart(const xVec3& /*pos*/, float, float, float, float, u32, const iColor_tag*,
                          const iColor_tag*, float, s32) {}
inline void xFXShineUpdate(float /*dt*/) {}
inline void xFXShineRender() {}
inline void xFXFireworksInit(const char* /*trail*/, const char* /*burst1*/, const char* /*burst2*/,
                             const char* /*burstSound*/, const char* /*launchSound*/) {}
inline void xFXFireworksLaunch(float /*fuse*/, const xVec3& /*pos*/, float /*flightTime*/) {}
inline void xFXFireworksUpdate(float /*dt*/) {}

// xScrFx
inline void xScrFxInit() {}
inline void xScrFxReset() {}
inline void xScrFxUpdate(RwCamera*, float /*dt*/) {}
inline void xScrFxRender(RwCamera*) {}
inline void xScrFxFade(iColor_tag /*from*/, iColor_tag /*to*/, float /*seconds*/,
                       void (* /*done*/)(), bool /*hold*/) {}
inline bool xScrFxIsFading() {
    return false;
}
inline void xScrFxDrawScreenSizeRectangle() {}
inline void xScrFxLetterbox(bool /*on*/) {}
inline void xScrFxLetterboxReset() {}
inline void xScrFxLetterBoxSetSize(float) {}
inline void xScrFxLetterBoxSetAlpha(u8) {}
inline void xScrFXGlareAdd(const xVec3& /*pos*/, float /*seconds*/, float /*intensity*/,
                           float /*size*/, float /*r*/, float /*g*/, float /*b*/, float /*a*/,
                           RwRaster*) {}
inline void xScrFXGlareRender(xCamera*) {}
inline void xScrFXFullScreenGlareRender() {}

// iScrFx
inline void iCameraMotionBlurActivate(bool /*on*/) {}
inline void iCameraSetBlurriness(float /*amount*/) {}
inline void iScrFxCameraCreated(RwCamera*) {}
inline void iScrFxCameraDestroyed(RwCamera*) {}
inline void iScrFxCameraEndScene(RwCamera*) {}
inline void iScrFxPostCameraEnd(RwCamera*) {}

// zFX
inline void zFXPopOn(xEnt&, float /*rate*/, float /*seconds*/) {}
inline void zFXPopOff(xEnt&, float /*rate*/, float /*seconds*/) {}
inline void zFXGooEnable(RpAtomic*, int /*group*/) {}
inline bool zFXGooIs(xEnt*, float& /*depth*/, u32 /*slide*/) {
    return true;
}
inline void zFXGooEventSetWarb(xEnt*, EventParams) {}
inline void zFXGooEventSetFreezeDuration(xEnt*, float /*seconds*/) {}
inline void zFXGooEventMelt(xEnt*) {}
inline void zFX_SpawnBubbleTrail(const xVec3& /*pos*/, u32 /*count*/, const xVec3* /*posSpread*/,
                                 const xVec3* /*velSpread*/) {}
inline void zFX_SceneEnter(RpWorld*) {}
inline void zFX_SceneExit(RpWorld*) {}
inline void zFX_SceneReset() {}
inline void zFXUpdate(float /*dt*/) {}
inline void zFX_SpawnBubbleWall() {}
inline void zFXGrumboStun(const xVec3& /*pos*/) {}
inline void zFX_SpawnBubbleTrail(const xVec3& /*pos*/, u32 /*count*/) {}
inline void zFX_SpawnBubbleHit(const xVec3& /*pos*/, u32 /*count*/) {}
inline void zFX_SpawnBubbleSlam(const xVec3& /*pos*/, u32 /*count*/, float /*angleJitter*/,
                                float /*speed*/, float /*spread*/) {}
inline void zFX_SpawnBubbleMenuTrail(const xVec3& /*pos*/, u32 /*count*/,
                                     const xVec3* /*posSpread*/, const xVec3* /*velSpread*/) {}

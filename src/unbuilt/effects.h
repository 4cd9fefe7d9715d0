/*
 * Lets code that asks for visual effects build and run while almost nothing is drawn. Functions
 * without a result have empty bodies, and the others return a fixed value, so no call depends on
 * an earlier one and no state is kept. The exception is xFXBubbleRender, which hands its atomic on
 * to the default renderer. Everything is inline, so several source files can include the header.
 */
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
struct xCamera;
struct xEnt;

// Declared without a body, so that xFXBubbleRender below can call it.
RpAtomic* RpAtomicRenderDefault(RpAtomic* atomic);

// zLightning
struct zLightning;
enum class LightningType : u32 { Line, Rotating, Zeus, Func };

// Each value is a single bit, so they combine freely: Arc with TaperAtEnd is 0x20 + 0x400 = 0x420.
enum class LightningFlag : u32 {
    RotScalar = 0x8,
    NoTimer = 0x10,
    Arc = 0x20,
    TaperAtEnd = 0x400,
    TaperAtStart = 0x800,
    NoFadeOut = 0x1000,
};

// Bundles the arguments of zLightningAdd. The defaults let a caller fill in only the fields that
// its type of lightning needs.
struct _tagLightningAdd {
    LightningType type = LightningType::Line;
    float setupDegrees = 0.0f;
    float moveDegrees = 0.0f;
    float rotRadius = 0.0f;
    // Both ends are plain pointers: the struct neither copies nor owns the vectors, and they are
    // null until the caller sets them.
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

// Callers get null for every request, so they must not look into the result. Handing it back to
// zLightningModifyEndpoints or zLightningKill is fine, as neither touches it.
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
// Not left empty like its neighbours, because the atomic would then not be drawn at all. It
// appears with its normal look instead.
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
// Every streak gets the number 0, so the result cannot tell two streaks apart. The functions that
// take it ignore it.
inline u32 xFXStreakStart(float /*interval*/, float /*fadeRate*/, float /*intensity*/,
                          u32 /*textureID*/, const iColor_tag*, const iColor_tag*, bool /*taper*/) {
    return 0;
}
// Overloads the function above: three arguments move one streak, a single float advances time.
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
// The done callback is never called, so nothing that a caller must have happen may depend on it
// alone.
inline void xScrFxFade(iColor_tag /*from*/, iColor_tag /*to*/, float /*seconds*/,
                       void (* /*done*/)(), bool /*hold*/) {}
// False even straight after xScrFxFade, so a loop that waits for the end of a fade leaves at once.
inline bool xScrFxIsFading() {
    return false;
}
inline void xScrFxStopFade() {}
inline void xScrFxDrawScreenSizeRectangle() {}
inline void xScrFxLetterbox(bool /*on*/) {}
inline void xScrFxLetterboxReset() {}
// Does not follow xScrFxLetterbox: the answer is false even after that was called with true.
inline bool xScrFxIsLetterbox() {
    return false;
}
inline void xScrFxLetterBoxSetSize(float) {}
inline void xScrFxLetterBoxSetAlpha(u8) {}
inline void xScrFXGlareAdd(const xVec3& /*pos*/, float /*seconds*/, float /*intensity*/,
                           float /*size*/, float /*r*/, float /*g*/, float /*b*/, float /*a*/,
                           RwRaster*) {}
inline void xScrFXGlareRender(xCamera*) {}
inline void xScrFXFullScreenGlareRender() {}

// xFXProximityFade
inline void xFXRenderProximityFade(const struct xModelInstance&, float /*near*/, float /*far*/) {}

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
// The depth is not written, so it keeps the value that the caller gave it.
inline bool zFXGooIs(xEnt*, float& /*depth*/, u32 /*slide*/) {
    return true;
}
inline void zFXGooEventSetWarb(xEnt*, EventParams) {}
inline void zFXGooEventSetFreezeDuration(xEnt*, float /*seconds*/) {}
inline void zFXGooFreeze(RpAtomic*, const xVec3& /*point*/, const xVec3* /*offset*/) {}
inline void zFXGooEventMelt(xEnt*) {}
inline void zFX_SpawnBubbleTrail(const xVec3& /*pos*/, u32 /*count*/, const xVec3* /*posSpread*/,
                                 const xVec3* /*velSpread*/) {}
inline void zFX_SceneEnter(RpWorld*) {}
inline void zFX_SceneExit(RpWorld*) {}
inline void zFX_SceneReset() {}
inline void zFXUpdate(float /*dt*/) {}
inline void zFX_SpawnBubbleWall() {}
inline void zFXGrumboStun(const xVec3& /*pos*/) {}
// Separate from the four-argument overload above, which has no default arguments, so a call with
// two arguments is not ambiguous.
inline void zFX_SpawnBubbleTrail(const xVec3& /*pos*/, u32 /*count*/) {}
inline void zFX_SpawnBubbleHit(const xVec3& /*pos*/, u32 /*count*/) {}
inline void zFX_SpawnBubbleSlam(const xVec3& /*pos*/, u32 /*count*/, float /*angleJitter*/,
                                float /*speed*/, float /*spread*/) {}
inline void zFX_SpawnBubbleMenuTrail(const xVec3& /*pos*/, u32 /*count*/,
                                     const xVec3* /*posSpread*/, const xVec3* /*velSpread*/) {}

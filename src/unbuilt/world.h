#pragma once

#include "world/events/xBase.h"
#include "world/objects/zEntButtonAsset.h"
#include "world/objects/zEntDestructObjAsset.h"

struct RpWorld;
struct xEnt;
struct xModelInstance;
struct xScene;
struct zEntPickup;
struct zScene;

// zEntPickup
inline void zEntPickup_CheckAllPickupsAgainstPlayer(xScene*, float /*dt*/) {}
inline void zEntPickup_GiveAllRewardsNow() {}
inline void zEntPickup_Startup() {}
inline void zPickupTableInit() {}
inline void zEntPickup_Setup() {}
inline void zEntPickup_RewardPostSetup() {}
inline void zEntPickup_FlushGrabbed() {}
inline void zEntPickup_SceneEnter() {}
inline void zEntPickup_SceneReset() {}
inline void zEntPickup_SceneUpdate(float /*dt*/) {}
inline void zEntPickup_UpdateFlyToInterface(zEntPickup* /*first*/, u32 /*count*/, float /*dt*/) {}
inline void zEntPickup_Render(zEntPickup* /*first*/, u32 /*count*/) {}
inline void zEntPickup_RenderList(zEntPickup* /*first*/, u32 /*count*/) {}

// zVar and the text variables
inline void var_init() {}

// zEntButton
inline void zEntButton_SceneUpdate(float /*dt*/) {}

inline void zEntButton_Press(xEnt* /*button*/, Flags<ButtonHit>) {}
inline void zEntButton_Hold(xEnt* /*button*/, Flags<ButtonHit>) {}
/// Stands for the hit mask in a button's asset.
inline Flags<ButtonHit> zEntButton_HitMask(const xEnt* /*button*/) {
    return {};
}

// zGust
inline void zGustUpdateEnt(xEnt*, xScene*, float /*dt*/, void* /*data*/) {}
inline void zGustSetup() {}
inline void zGustUpdateFX(float /*dt*/) {}

// zGoo
inline void zGooCollsBegin() {}
inline void zGooCollsEnd() {}
inline bool zGooIs(xEnt*) {
    return false;
}
inline void zGooInit(int /*capacity*/) {}
inline void zGooExit() {}
inline void zGooStopTide() {}

// zActionLine
inline void zActionLineInit() {}
inline void zActionLineUpdate(float /*dt*/) {}
inline void zActionLineRender() {}

// zEntDestructObj
inline void zEntDestructObj_FindFX() {}

inline void zEntDestructObj_Hit(xEnt* /*object*/, DestructHits) {}
/// Stands for the mark that set-up gives to one that Grumbo may aim at.
inline bool zEntDestructObj_IsSmall(const xEnt* /*object*/) {
    return false;
}

/// These two stand for a destructible's other model instances, which it may lack.
inline xModelInstance* zEntDestructObj_HitModel(const xEnt* /*object*/) {
    return nullptr;
}
inline xModelInstance* zEntDestructObj_DestroyedModel(const xEnt* /*object*/) {
    return nullptr;
}

/// Stands for setting the object's stacking callback and its data.
inline void zEntDestructObj_SetStackingCallback(xEnt* /*object*/,
                                                void (* /*onDestroyed*/)(xEnt* object, void* data),
                                                void* /*data*/) {}

// zEntSimpleObj
inline void zEntSimpleObj_MgrInit(std::span<xEnt* const> /*objects*/) {}
inline void zEntSimpleObj_MgrCustomUpdate(zScene*, float /*dt*/) {}
inline void zEntSimpleObj_MgrUpdateRender(RpWorld*, float /*dt*/) {}
inline void zEntSimpleObj_MgrCustomRender() {}

// zEntTeleportBox
inline void zEntTeleportBox_InitAll() {}
inline bool zEntTeleportBox_playerIn() {
    return false;
}

// zBusStop
inline bool gBusStopIsRunning = false;

// z_disco_floor
struct z_disco_floor {
    static void init() {}
    static void post_setup() {}
    static void destroy() {}
    static void render_all() {}
    static void effects_render_all() {}
};

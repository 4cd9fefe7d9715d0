/*
 * Holds the steps that boss classes share: filling the brain, taking over and returning the
 * camera, hiding and showing the boss, and finding the scene's emitter and presenter. State stays
 * with the callers, who pass in their camera, flag or emitter pointer.
 */
#include "bosses/base/bossFamily.h"

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/text/xStrHash.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "npc/townsfolk/zNPCNewsFish.h"
#include "npc/townsfolk/zNPCNewsLines.h"
#include "render/camera/xBinaryCamera.h"
#include "render/camera/zCamera.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr const char* cloudEmitterName = emitterName::cloud;

}  // namespace

// The flag works once: the first caller after it is set does the lookup, and later ones return
// with the emitter and settings untouched. It is cleared before the search, so a scene without the
// emitter is not searched again.
void bossEffectsSetup(int& sceneFlag, xParEmitter*& emitter, xParEmitterCustomSettings& settings) {
    if (sceneFlag == 0) {
        return;
    }
    sceneFlag = 0;
    emitter = zParEmitterFind(cloudEmitterName);
    settings.flags = ParCustomFlag::Position;
}

void startBossCamera(xBinaryCamera& camera, zNPCCommon& boss) {
    zCameraDisableTracking(CameraOwner::Boss);
    camera.start(&globals.camera);
    camera.set_targets(&xEntGetPos(&globals.player.ent), &boss.bound.center(),
                       boss.BoundAsRadius(false));
}

void updateBossCamera(xBinaryCamera& camera, float dt) {
    // Repeated each frame, so that the boss can take the tracking once another owner has let go;
    // until the check names the boss, the camera stays as it is.
    zCameraDisableTracking(CameraOwner::Boss);
    if (zCameraIsTrackingDisabled() == CameraOwner::Boss) {
        camera.update(dt);
    }
}

void stopBossCamera(xBinaryCamera& camera) {
    zCameraEnableTracking(CameraOwner::Boss);
    camera.stop();
}

void BossHiding::vanish(zNPCCommon& boss) {
    if (!vanished) {
        keptMoreFlags = boss.moreFlags;
        vanished = true;
    }
    boss.moreFlags = {};
    boss.physicsFlags = {};
    boss.flg_colCheck = {};
    boss.flg_penCheck = {};
    boss.gatheredBy = {};
    boss.pushedBy = {};
    xEntHide(&boss);
}

void BossHiding::reappear(zNPCCommon& boss) {
    // Without an earlier vanish there are no kept flags to put back, and copying the empty ones
    // would wipe the boss's own.
    if (vanished) {
        boss.moreFlags = keptMoreFlags;
        vanished = false;
    }
    boss.RestoreColFlags();
    xEntShow(&boss);
}

void buildBossBrain(zNPCCommon& boss, const BossBrain& brain) {
    boss.psy_instinct = xBehaveMgr_GetSelf()->Subscribe(&boss);
    boss.psy_instinct->BrainBegin();
    // Both ends are included, and the codes between them are taken one by one; with `first` above
    // `last` no goal is added here.
    for (u32 code = static_cast<u32>(brain.first); code <= static_cast<u32>(brain.last); ++code) {
        boss.psy_instinct->AddGoal(GoalId{code}, &boss);
    }
    if (brain.withLimbo) {
        boss.psy_instinct->AddGoal(GoalId::Limbo, &boss);
    }
    boss.psy_instinct->BrainEnd();
    boss.psy_instinct->SetSafety(brain.safety);
}

zNPCNewsFish* findNewscaster() {
    auto* presenter = objectCast<zNPCCommon>(zSceneFindObject(xStrHash(newsPresenterName)));
    // A name does not prove a type, so the type is checked before the static_cast.
    return presenter && presenter->SelfType() == NpcType::NewsFish
               ? static_cast<zNPCNewsFish*>(presenter)
               : nullptr;
}

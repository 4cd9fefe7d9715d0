#include "bosses/base/bossFamily.h"

#include "effects/emitters/xParEmitter.h"
#include "render/camera/xBinaryCamera.h"
#include "render/camera/zCamera.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr const char* cloudEmitterName = "PAREMIT_CLOUD";

}  // namespace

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
    if (vanished) {
        boss.moreFlags = keptMoreFlags;
        vanished = false;
    }
    boss.RestoreColFlags();
    xEntShow(&boss);
}

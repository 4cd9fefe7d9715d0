/*
 * Runs the camera modes as a chain of functions that return true once they have dealt with the
 * frame; the follow camera gets it when all return false. Modes that write the camera's matrix
 * directly hand it on through showMatrix, while the others go through xCameraUpdate. What lasts
 * between frames is shared state: the owners in stop_track, the mode flags and one backup camera.
 */
#include "render/camera/zCamera.h"

#include <algorithm>

#include "render/camera/iCamera.h"
#include "render/camera/zCameraFly.h"
#include "render/camera/zCameraModes.h"
#include "render/camera/zCameraTweak.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneMgr.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

Flags<NearView> zcam_near;
// The view from before a fly-through or a cutscene. Both use this one copy, so the first must hand
// it back before the second stores its own.
xCamera zcam_backupcam;

namespace {

/// Too cramped for the far view.
constexpr u32 nearViewScenes[] = {fourCC("MD02"), fourCC("MD03"), fourCC("MD04"), fourCC("MD06"),
                                  fourCC("MD07"), fourCC("MD08"), fourCC("MD09"), fourCC("MD10")};

/// How the camera closes in on a player who holds up a prize.
struct RewardShot {
    float rewardMove;  ///< It comes no nearer than this.
    float rewardMoveSpeed;
    float rewardZoomSpeed;
    float rewardZoomAmount;  ///< The field of view that it widens to.
    float rewardTiltZoru;
    float rewardTiltAmount;
};

// Indexed by gCurrentPlayer, so the order of the rows must match the numbering of the characters.
constexpr RewardShot nearRewardShots[characterCount] = {
    {1.3f, 0.68f, 7.1f, 108.0f, 1.5f, -0.22f},
    {1.6f, 0.68f, 7.1f, 108.0f, 1.0f, -0.25f},
    {1.3f, 0.68f, 7.1f, 108.0f, 1.5f, -0.22f},
};
constexpr RewardShot farRewardShot = {1.5f, 1.1f, 5.9f, 100.0f, 1.5f, -0.2f};

bool zcam_cutscene = false;  // The camera has been backed up for a cutscene.
// The shot has been asked for. It runs only once CameraOwner::Reward is in stop_track as well.
bool zcam_reward = false;
Flags<CameraOwner> stop_track;

void showMatrix(xCamera* cam) {
    iCameraUpdatePos(cam->rwCamera, cam->matrix);
}

bool sceneForcesNearView() {
    return globals.sceneCur && std::ranges::count(nearViewScenes, globals.sceneCur->sceneID) != 0;
}

void zCameraRewardUpdate(xCamera* cam, float dt) {
    xCameraUpdate(cam, dt);

    const RewardShot& shot =
        zcam_near.any() ? nearRewardShots[static_cast<int>(gCurrentPlayer)] : farRewardShot;
    const xVec3& player = xEntGetPos(&globals.player.ent);
    // Both the approach and the widening stop inside this radius. With rewardMove at 1.5, they go
    // on while the squared distance is above 2.25.
    if (xVec3Dist2(player, cam->matrix.pos) > SQ(shot.rewardMove)) {
        xCameraMove(cam, player - g_Y3 * 0.7f, shot.rewardMoveSpeed * dt);
        xCameraFOV(cam, shot.rewardZoomAmount, shot.rewardZoomSpeed, dt);
    }
    xCameraLookYPR(cam, 0, cam->yawCur, shot.rewardTiltAmount, cam->rollCur, shot.rewardTiltZoru,
                   0.1f, 0.1f);
}

// Each of the modes answers whether it took the camera for this frame.

bool runCutscene(xCamera* cam) {
    xCutscene* cutscene = globals.cutsceneMgr ? globals.cutsceneMgr->cutscene : nullptr;
    if (!cutscene || !cutscene->ready) {
        if (zcam_cutscene) {
            // The restore leaves the field of view alone, so the next line has to reset it.
            zCameraFlyRestoreBackup(&zcam_backupcam);
            xCameraSetFOV(cam, xCameraDefaultFOV);
            zcam_cutscene = false;
        }
        return false;
    }

    // This must come before the backup below: ending the fly-through puts the player's view back,
    // and that view, not the last picture of the path, is what the cutscene should return to.
    if (zcam_flypaused) {
        zCameraFlyEnd(cam);
    }
    if (!zcam_cutscene) {
        zcam_backupcam = *cam;
        zcam_cutscene = true;
    }
    xCutscene_SetCamera(cutscene, cam);
    showMatrix(cam);
    return true;
}

bool runConversation(xCamera* cam, float dt) {
    if (!zCameraGetConvers()) {
        return false;
    }
    zCameraConversUpdate(cam, dt);
    showMatrix(cam);
    return true;
}

bool runReward(xCamera* cam, float dt) {
    if (!zcam_reward) {
        return false;
    }
    if (stop_track.has(CameraOwner::Reward)) {
        zCameraRewardUpdate(cam, dt);
        return true;
    }

    // The shot waits until the follow camera has drawn back to nearly its usual place.
    const float startDistanceSquared = zcam_near.any() ? 12.14f : 33.9f;
    // In the near view, a distance of 3 and a height of 1.5 give 11.25, so the shot waits; a
    // distance of 3.2 gives 12.49 and lets it begin.
    if (SQ(cam->dCur) + SQ(cam->hCur) > startDistanceSquared) {
        zCameraDisableTracking(CameraOwner::Reward);
    }
    // The shot itself starts with the next update. For this one the frame passes on, and
    // runForOwner finds the new owner and keeps the follow camera out.
    return false;
}

bool runFlyThrough(xCamera* cam, float dt) {
    if (!zcam_fly) {
        return false;
    }
    if (zCameraFlyUpdate(cam, dt)) {
        showMatrix(cam);
        return true;
    }

    // The update goes on returning false while the path is paused, so this check keeps the stop
    // event from being sent again each frame.
    if (!zcam_flypaused) {
        zCameraFlyProcessStopEvent();
    }
    // The last picture stands while a cutscene that follows is loading.
    if (globals.cutsceneMgr) {
        zcam_flypaused = true;
        return true;
    }
    zCameraFlyEnd(cam);
    return false;
}

bool runForOwner(xCamera* cam, float dt) {
    // Other owners get the matrix shown as it stands, without an engine update that could move it.
    if (stop_track.has(CameraOwner::OutOfBounds)) {
        xCameraUpdate(cam, dt);
    } else if (stop_track.any()) {
        showMatrix(cam);
    }
    return stop_track.any();
}

}  // namespace

bool zCameraHoldsCutsceneView() {
    return zcam_cutscene;
}

void zCameraReset(xCamera* cam) {
    zCameraFollowReset();
    zCameraConversReset();
    zcam_fly = zcam_flypaused = false;
    zcam_cutscene = false;
    zcam_reward = false;
    stop_track = {};

    xCameraSetFOV(cam, xCameraDefaultFOV);
    zCameraTweakGlobal_Update(0.0f);
    // The follow state and the tweak values must be reset first, since a high bounce or an active
    // wall jump left over would select a different view here.
    const zCameraView view = zCameraCurrentView();
    xCameraReset(cam, view.distance, view.height, view.pitch);
}

void zCameraUpdate(xCamera* cam, float dt) {
    // Only the scene's bit is rewritten each frame, so the player's own choice survives a visit to
    // a cramped scene.
    zcam_near.set(NearView::ForcedByScene, sceneForcesNearView());
    zCameraTweakGlobal_Update(dt);
    // Taken and cleared before any mode runs, so a shift counts for this frame only, even when the
    // follow camera does not get it.
    const xVec3 translation = cam->translateAccum;
    cam->translateAccum = g_O3;

    const bool taken = runCutscene(cam) || runConversation(cam, dt) || runReward(cam, dt) ||
                       runFlyThrough(cam, dt) || runForOwner(cam, dt);
    if (!taken) {
        zCameraFollowUpdate(cam, translation, dt);
    }
}

void zCameraTranslate(xCamera* cam, const xVec3& offset) {
    cam->matrix.pos += offset;
    // The follow camera subtracts this sum from the target's step. If the world shifts by 100 and
    // the target's position changes by 101, it sees a step of 1 and not a sprint.
    cam->translateAccum += offset;
}

void zCameraTranslate(xCamera* cam, float x, float y, float z) {
    zCameraTranslate(cam, {x, y, z});
}

void zCameraFlyRestoreBackup(const xCamera* backup) {
    // The cast limits the assignment to the xCameraMotion part. It writes to globals.camera
    // whichever camera the caller is working on.
    static_cast<xCameraMotion&>(globals.camera) = *backup;
}

void zCameraDisableTracking(CameraOwner owner) {
    stop_track.set(owner);
}

void zCameraEnableTracking(CameraOwner owner) {
    stop_track.clear(owner);
}

Flags<CameraOwner> zCameraIsTrackingDisabled() {
    return stop_track;
}

void zCameraSetReward(bool on) {
    // Switching the shot off leaves CameraOwner::Reward in stop_track; zCameraEnableTracking or
    // zCameraReset takes it out.
    zcam_reward = on && stop_track.none();
}

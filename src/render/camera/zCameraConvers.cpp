// The conversation camera, which goes from marker to marker.

#include <optional>

#include "render/camera/xCameraAssets.h"
#include "render/camera/zCameraModes.h"
#include "world/flow/zGlobals.h"

namespace {

bool zcam_convers = false;
std::optional<xCamera> zcam_backupconvers;

// The transition to a marker.
const xCamAsset* zcam_dest = nullptr;
xQuat zcam_quat;
float zcam_fovdest = xCameraDefaultFOV;
float zcam_tmr = 0.0f;  // The time left, of a total of `zcam_ttm`.
float zcam_ttm = 0.0f;
float zcam_fovcurr = xCameraDefaultFOV;

// Runs from 0 to 1, starting at half the average speed and ending at rest. Halfway through the
// time it has covered 0.5625 of the way.
float EaseInOut(float x) {
    return x * (0.5f + x * (2.0f - 1.5f * x));
}

void arrive(xCamera& cam) {
    cam.matrix = zcam_dest->matrix();
    zcam_fovcurr = zcam_fovdest;
}

/// Covers the share of the remaining way that the ease gives to this frame.
void approach(xCamera& cam, float dt) {
    // No starting pose is stored, so each frame blends from the present pose. With 1 second left
    // of 2 and a dt of 0.5, the ease goes from 0.5625 to 0.867, which is about 0.70 of what
    // remains.
    const float done = EaseInOut(1.0f - zcam_tmr / zcam_ttm);
    const float doneAfter = EaseInOut(1.0f - (zcam_tmr - dt) / zcam_ttm);
    const float share = divideOr(doneAfter - done, 1.0f - done, 1.0f);

    xQuatToMat(xQuatSlerp(xQuatFromMat(cam.matrix), zcam_quat, share), cam.matrix);
    cam.matrix.pos = xVec3Lerp(cam.matrix.pos, zcam_dest->pos, share);
    zcam_fovcurr = LERP(share, zcam_fovcurr, zcam_fovdest);
}

}  // namespace

void zCameraConversReset() {
    zcam_convers = false;
    zcam_backupconvers.reset();
    zcam_dest = nullptr;
    zcam_fovcurr = xCameraDefaultFOV;
}

bool zCameraGetConvers() {
    return zcam_convers;
}

void zCameraSetConvers(bool on) {
    xCamera* cam = &globals.camera;
    if (on) {
        zcam_convers = true;
        zcam_backupconvers = *cam;
        zcam_dest = nullptr;
        zcam_tmr = 0.0f;
        return;
    }

    xCameraSetFOV(cam, xCameraDefaultFOV);
    if (zcam_backupconvers) {
        zCameraFlyRestoreBackup(&*zcam_backupconvers);
        // Must follow the restore: cam is globals.camera, so these are the values from before the
        // conversation.
        xCameraMove(cam, xCameraHoldAll, cam->dCur, cam->hCur, cam->pCur, 0.0f, 0.0f, 0.0f);
    }
    zCameraConversReset();
}

void zCameraDoTrans(const xCamAsset* marker, float zoru) {
    // The pointer is kept and read on later frames, so the marker must outlive the transition.
    zcam_dest = marker;
    zcam_quat = xQuatFromMat(marker->matrix());
    zcam_fovdest = marker->fov;
    zcam_tmr = zcam_ttm = zoru > 0.0f ? zoru : marker->transitionTime.get();
    // With no time to spend, the camera jumps at once, and approach never divides by a zero total.
    if (zcam_tmr <= 0.0f) {
        arrive(globals.camera);
    }
}

void zCameraConversUpdate(xCamera* cam, float dt) {
    if (zcam_dest && zcam_tmr > 0.0f) {
        // A step past the end would push the ease beyond 1, so the pose is set exactly.
        if (dt > zcam_tmr) {
            arrive(*cam);
        } else {
            approach(*cam, dt);
        }
        zcam_tmr -= dt;
    }
    xCameraSetFOV(cam, zcam_fovcurr);
}

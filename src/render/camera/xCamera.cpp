/*
 * Holds the engine's camera on top of the kit's one: its placement, its goals and its field of
 * view. A goal is either an orbit of distance, height and angle around the target matrix, or a
 * plain position, and the view is kept as yaw, pitch and roll. Calls with no time set the current
 * values directly, while timed ones store goals, times and peak rates. xCameraInit creates the
 * kit's camera and has to come first; xCameraBegin and xCameraEnd then enclose the drawing of a
 * frame.
 */
#include "render/camera/xCamera.h"

#include "effects/screen/xScrFx.h"
#include "render/camera/iCamera.h"
#include "render/camera/xCameraCollide.h"
#include "render/camera/xCameraFX.h"
#include "render/camera/xCameraOrbit.h"
#include "world/scene/xEnv.h"
#include "world/scene/xScene.h"

namespace {

/// The flags that describe a cylindrical goal.
constexpr Flags<CameraFlag> goalFlags = xCameraHoldAll | CameraFlag::AbsoluteHeight;

/// What the distance to a goal is multiplied by to give the peak rate on the way there.
float peakFactor(float time, float accel, float decel) {
    return divideOr(1.0f, time - (accel - decel) * 0.5f, 0.0f);
}

// Reads the target matrix without a test, so the caller makes sure that there is one.
void jumpToOrbit(xCamera& cam, float distance, float height, float angle) {
    cam.dCur = cam.dGoal = distance;
    cam.hCur = cam.hGoal = height;
    cam.pCur = cam.pGoal = angle;
    cam.matrix.pos = xCam_cyltoworld({distance, height, angle}, *cam.targetMatrix, cam.flags);
    // The previous position is moved along, so the jump does not look like a very fast motion.
    cam.previousMatrix.pos = cam.matrix.pos;
    // The camera faces back towards the target, half a turn from its own angle. Adding or
    // subtracting keeps the yaw within one turn: 0 gives pi, and 1.5 pi gives 0.5 pi.
    cam.yawCur = cam.yawGoal = angle < pi ? angle + pi : angle - pi;
}

void setViewGoals(xCamera& cam, const xVec3& angles) {
    cam.yawGoal = angles.x;
    cam.pitchGoal = angles.y;
    cam.rollGoal = angles.z;
}

/// For a matrix that already has the rotation of the goals.
void settleOnViewGoals(xCamera& cam) {
    cam.yawCur = cam.yawGoal;
    cam.pitchCur = cam.pitchGoal;
    cam.rollCur = cam.rollGoal;
    // Copies the rotation only. The previous position stays, since turning does not move the
    // camera.
    xMat3x3Copy(cam.previousMatrix, cam.matrix);
}

void finishRotate(xCamera& cam, float time, float accel, float decel) {
    if (time == 0.0f) {
        settleOnViewGoals(cam);
        cam.turnZoru = cam.turnAccelEnd = cam.turnDecelStart = 0.0f;
    } else {
        cam.turnZoru = time;
        cam.turnAccelEnd = accel;
        cam.turnDecelStart = decel;
    }
    cam.yawPeak = cam.pitchPeak = cam.rollPeak = 0.0f;
}

}  // namespace

void xCameraInit(xCamera* cam, u32 width, u32 height) {
    xCameraFXInit();
    // The kit's camera must exist before the field of view is set, as xCameraSetFOV passes the
    // value on to it.
    cam->rwCamera = iCameraCreate(static_cast<int>(width), static_cast<int>(height), true);
    xCameraSetFOV(cam, xCameraDefaultFOV);
    cam->bound.kind = XBOUND_SPHERE;
    cam->bound.sphere = {g_O3, 0.5f};
    cam->targetMatrix = nullptr;
    cam->targetPreviousMatrix = nullptr;
    cam->targetBound = nullptr;
    cam->scene = nullptr;
    cam->translateAccum = g_O3;
}

void xCameraExit(xCamera* cam) {
    if (cam->rwCamera) {
        iCameraDestroy(cam->rwCamera);
        // Makes a second exit do nothing.
        cam->rwCamera = nullptr;
    }
}

void xCameraReset(xCamera* cam, float distance, float height, float pitch) {
    xCameraCollideReset();
    cam->matrix = g_I3;
    cam->focus = {0.0f, 0.0f, 10.0f};
    cam->translateAccum = g_O3;
    // Cleared before the move below, which then puts the hold flags back in.
    cam->flags = {};

    // The orbit angle behind the target is its heading plus half a turn. A heading of 0 gives an
    // angle of pi, and jumpToOrbit turns that into a yaw of 0, so the camera looks the way the
    // target does.
    const float behind = pi + (cam->targetMatrix ? targetHeading(*cam->targetMatrix) : 0.0f);
    xCameraMove(cam, xCameraHoldAll, distance, height, behind, 0.0f, 0.0f, 0.0f);

    cam->pitchCur = cam->pitchGoal = pitch;
    cam->rollCur = 0.0f;
    // The jump sets the position and the yaw but leaves the matrix unrotated, so the rotation is
    // built here from the yaw it chose.
    xMat3x3Euler(cam->matrix, cam->yawCur, pitch, 0.0f);
    // Last, so that both matrices agree in position and rotation.
    cam->previousMatrix = cam->matrix;

    cam->yawCoef = {.zoruScale = 1.0f, .gain = 1.0f, .velocityKeep = 0.65f, .outputScale = 1.0f};
    cam->pitchCoef = {.zoruScale = 1.0f, .gain = 1.0f, .velocityKeep = 0.7f, .outputScale = 1.0f};
    cam->rollCoef = cam->pitchCoef;
}

void xCameraSetScene(xCamera* cam, xScene* scene) {
    cam->scene = scene;
    iCameraAssignEnv(cam->rwCamera, scene->env->geom);
}

void xCameraSetTargetMatrix(xCamera* cam, xMat4x3* target) {
    cam->targetMatrix = target;
}

void xCameraSetTargetOMatrix(xCamera* cam, xMat4x3* previousTarget) {
    cam->targetPreviousMatrix = previousTarget;
}

void xCameraMove(xCamera* cam, Flags<CameraFlag> flags, float distance, float height, float angle,
                 float time, float accel, float decel) {
    // Only the flags that describe the goal are replaced. Others, such as that of a running timed
    // turn, survive the move.
    cam->flags = cam->flags.without(goalFlags) | (flags & goalFlags);
    if (time <= 0.0f) {
        // Without a target an orbit has no place in the world, so an immediate move then changes
        // only the flags.
        if (cam->targetMatrix) {
            jumpToOrbit(*cam, distance, height, angle);
        }
        return;
    }

    cam->flags.set(CameraFlag::TimedMove);
    cam->moveZoru = time;
    cam->moveAccelEnd = time - accel;
    cam->moveDecelStart = decel;
    cam->dGoal = distance;
    cam->hGoal = height;
    cam->pGoal = angle;

    const float factor = peakFactor(time, accel, decel);
    // The peaks carry a sign: a goal nearer than the current distance gives a negative rate.
    cam->dPeak = (distance - cam->dCur) * factor;
    cam->hPeak = (height - cam->hCur) * factor;
    cam->pPeak = arcToGoal(*cam) * factor;
}

void xCameraMove(xCamera* cam, const xVec3& position) {
    cam->previousMatrix.pos = cam->matrix.pos = position;
    // A plain position is no orbit, so the flags that would hold the camera to one are dropped,
    // and the move times go with them.
    cam->flags.clear(goalFlags);
    cam->moveZoru = cam->moveAccelEnd = cam->moveDecelStart = 0.0f;
}

void xCameraMove(xCamera* cam, const xVec3& position, float maxStep) {
    const xVec3 offset = position - cam->matrix.pos;
    // Also covers an offset of no length, which has no direction to normalize. With a step of 2
    // and a goal 5 away the camera moves 2 along the line.
    const bool arrives = offset.length() <= maxStep;
    xCameraMove(cam, arrives ? position : cam->matrix.pos + offset.normal() * maxStep);
}

void xCameraLookYPR(xCamera* cam, u32 /*unusedFlags*/, float yaw, float pitch, float roll,
                    float time, float accel, float decel) {
    setViewGoals(*cam, {yaw, pitch, roll});
    if (time <= 0.0f) {
        // With no time and no target, the goals are stored but the matrix and the current angles
        // stay as they were.
        if (cam->targetMatrix) {
            xMat3x3Euler(cam->matrix, yaw, pitch, roll);
            settleOnViewGoals(*cam);
        }
        return;
    }

    cam->flags.set(CameraFlag::TimedTurn);
    cam->turnZoru = time;
    cam->turnAccelEnd = time - accel;
    cam->turnDecelStart = decel;

    const float factor = peakFactor(time, accel, decel);
    // The clamped difference makes the turn take the short way round. From 3.0 to -3.0 that is
    // about 0.28 forwards, not 6 back.
    cam->yawPeak = xDangleClamp(yaw - cam->yawCur) * factor;
    cam->pitchPeak = xDangleClamp(pitch - cam->pitchCur) * factor;
    cam->rollPeak = xDangleClamp(roll - cam->rollCur) * factor;
}

void xCameraRotate(xCamera* cam, const xMat3x3& rotation, float time, float accel, float decel) {
    setViewGoals(*cam, xMat3x3GetEuler(rotation));
    // The matrix gets the new rotation whatever the time is. With a time other than 0, the current
    // angles and the previous matrix are left as they were.
    xMat3x3Copy(cam->matrix, rotation);
    finishRotate(*cam, time, accel, decel);
}

void xCameraRotate(xCamera* cam, const xVec3& direction, float roll, float time, float accel,
                   float decel) {
    // The direction should have unit length, since the pitch is read from its y alone. Straight up
    // gives a pitch of -pi/2, so looking up is negative.
    const xVec3 angles = {xatan2(direction.x, direction.z), -xasin(direction.y), roll};
    setViewGoals(*cam, angles);
    xMat3x3Euler(cam->matrix, angles);
    finishRotate(*cam, time, accel, decel);
}

void xCameraFOV(xCamera* cam, float fov, float rate, float dt) {
    const float step = rate * dt;
    const float difference = fov - cam->fov;
    // A step of 0 jumps straight to the goal. From 60 to 75 at a rate of 30 with `dt` 0.1 the step
    // is 3, giving 63, and the last step lands exactly on 75.
    const bool arrives = step == 0.0f || std::fabs(difference) <= step;
    xCameraSetFOV(cam, arrives ? fov : cam->fov + (difference > 0.0f ? step : -step));
}

void xCameraSetFOV(xCamera* cam, float fov) {
    cam->fov = fov;
    iCameraSetFOV(cam->rwCamera, fov);
}

void xCameraBegin(xCamera* cam, bool clear) {
    iCameraBegin(cam->rwCamera, clear);
    iCameraFrustumPlanes(cam->rwCamera, cam->frustumPlanes);
    // Runs after iCameraBegin has cleared the frame, so a blending background colour shows up in
    // the clear one frame later. The 0 makes it read the clock.
    iCameraUpdateFog(cam->rwCamera, 0);
}

void xCameraEnd(xCamera* cam, float dt, bool updateScreenEffects) {
    if (updateScreenEffects) {
        // Updated before iCameraEnd, which is where the screen effects get their calls for this
        // frame.
        xScrFxUpdate(cam->rwCamera, dt);
    }
    iCameraEnd(cam->rwCamera);
}

void xCameraShowRaster(xCamera* cam) {
    iCameraShowRaster(cam->rwCamera);
}

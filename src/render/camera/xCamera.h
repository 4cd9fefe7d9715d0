#pragma once

/// The engine camera. It follows a target matrix in cylindrical coordinates: a horizontal distance
/// (d), a height (h) and a polar angle (p). Callers give goals and a time, and the update
/// integrates toward them with inertia. Angles are radians; the field of view is in degrees.

#include "collision/shapes/xBound.h"
#include "platform/base/Flags.h"
#include "platform/base/vectors.h"
#include "world/events/xBase.h"

struct RwCamera;
struct xScene;

inline constexpr float xCameraDefaultFOV = 75.0f;

enum class CameraFlag : u32 {
    TimedMove = 0x01,
    HoldDistance = 0x02,
    HoldHeight = 0x04,
    HoldAngle = 0x08,       ///< Without it, sideways motion is damped.
    AbsoluteHeight = 0x10,  ///< The height is a world y, not one above the target.
    AbsoluteAngle = 0x20,   ///< The angle does not turn with the target's heading.
    TimedTurn = 0x40,
};

/// Stays exactly where it is put, whichever way the target turns.
inline constexpr Flags<CameraFlag> xCameraHoldAll = {CameraFlag::HoldDistance,
                                                     CameraFlag::HoldHeight, CameraFlag::HoldAngle,
                                                     CameraFlag::AbsoluteAngle};

/// Those who may switch the camera's collision off, by their bit numbers in one mask.
enum class CameraCollisionOwner : u8 {
    CruiseBubble = 1,
    LedgeGrab = 2,
    Bungee = 4,
    OutOfBounds = 6,
};

/// How one view angle is pulled to its goal while no timed turn runs.
struct xCameraCoef {
    float zoruScale = 0.0f;
    float gain = 0.0f;
    float velocityKeep = 0.0f;
    float outputScale = 0.0f;
};

/// Where a camera is and how it is moving: the part that restoring a backup puts back.
struct xCameraMotion {
    xMat4x3 matrix;          ///< What is drawn.
    xMat4x3 previousMatrix;  ///< One substep earlier; the difference is the camera's velocity.
    xMat3x3 basis;           ///< Level frame whose at row points from the target to the camera.
    xBound bound;
    xVec3 focus;
    Flags<CameraFlag> flags;

    // The time left, and what will be left when acceleration ends and when deceleration begins.
    float moveZoru = 0.0f, moveAccelEnd = 0.0f, moveDecelStart = 0.0f;
    float turnZoru = 0.0f, turnAccelEnd = 0.0f, turnDecelStart = 0.0f;

    float dCur = 0.0f, dGoal = 0.0f;
    float hCur = 0.0f, hGoal = 0.0f;
    float pCur = 0.0f, pGoal = 0.0f;

    // Peak rates of the running move and turn. `pPeak` is along the arc, in units a second.
    float dPeak = 0.0f, hPeak = 0.0f, pPeak = 0.0f;
    float yawPeak = 0.0f, pitchPeak = 0.0f, rollPeak = 0.0f;

    float yawCur = 0.0f, yawGoal = 0.0f;
    float pitchCur = 0.0f, pitchGoal = 0.0f;
    float rollCur = 0.0f, rollGoal = 0.0f;
    xCameraCoef yawCoef, pitchCoef, rollCoef;
};

struct xCamera : xBase, xCameraMotion {
    RwCamera* rwCamera = nullptr;
    xMat4x3* targetMatrix = nullptr;          ///< While null the camera does not move.
    xMat4x3* targetPreviousMatrix = nullptr;  ///< The target as of the previous frame.
    xBound* targetBound = nullptr;
    xScene* scene = nullptr;
    xVec3 translateAccum;     ///< What `zCameraTranslate` added since the last game-camera update.
    float fov = 0.0f;         ///< Horizontal.
    xVec4 frustumPlanes[12];  ///< This frame's, laid out as by `iCameraFrustumPlanes`.
};

void xCameraInit(xCamera* cam, u32 width, u32 height);
void xCameraExit(xCamera* cam);

/// Puts the camera behind its target at once, and switches collision back on for every owner.
void xCameraReset(xCamera* cam, float distance, float height, float pitch);

void xCameraSetScene(xCamera* cam, xScene* scene);
void xCameraSetTargetMatrix(xCamera* cam, xMat4x3* target);
void xCameraSetTargetOMatrix(xCamera* cam, xMat4x3* previousTarget);

/// The camera keeps out of walls while no owner has switched that off.
void xCameraDoCollisions(bool enable, CameraCollisionOwner owner);

/// Sets a cylindrical goal and the hold and absolute flags. With no time the camera is there at
/// once and faces the target, provided that it has one.
void xCameraMove(xCamera* cam, Flags<CameraFlag> flags, float distance, float height, float angle,
                 float time, float accel, float decel);

/// Places the camera and lets go of its cylindrical goal.
void xCameraMove(xCamera* cam, const xVec3& position);

/// The same, but by no more than `maxStep` in a straight line.
void xCameraMove(xCamera* cam, const xVec3& position, float maxStep);

/// Sets the goal of the view. With no time the camera is there at once, if it has a target.
void xCameraLookYPR(xCamera* cam, u32 unusedFlags, float yaw, float pitch, float roll, float time,
                    float accel, float decel);

/// Turns the matrix at once and makes that the goal. With a time other than 0 the current angles
/// are left behind, and the next update eases them in.
void xCameraRotate(xCamera* cam, const xMat3x3& rotation, float time, float accel, float decel);
void xCameraRotate(xCamera* cam, const xVec3& direction, float roll, float time, float accel,
                   float decel);

/// Steps the field of view toward `fov` by at most `rate * dt`; a step of 0 goes all the way.
void xCameraFOV(xCamera* cam, float fov, float rate, float dt);
void xCameraSetFOV(xCamera* cam, float fov);

inline float xCameraGetFOV(const xCamera* cam) {
    return cam->fov;
}

/// Advances the camera in substeps of about 1/144 s. A `dt` of 0 or less does nothing.
void xCameraUpdate(xCamera* cam, float dt);

void xCameraBegin(xCamera* cam, bool clear);
void xCameraEnd(xCamera* cam, float dt, bool updateScreenEffects);
void xCameraShowRaster(xCamera* cam);

/// Effects change the matrix only between `xCameraFXBegin` and `xCameraFXEnd`, so the follow
/// algorithm never sees them.
void xCameraFXBegin(xCamera* cam);
void xCameraFXUpdate(xCamera* cam, float dt);
void xCameraFXEnd(xCamera* cam);

/// Starts a shake, unless ten effects are running. A `duration` of 0 never ends, and `cycle` is
/// the time of one swing. With a `radius` it fades with the distance from `epicentre` to
/// `listener`, which must stay valid for as long as the shake runs.
void xCameraFXShake(float duration, float magnitude, float cycle, float rollMagnitude, float radius,
                    const xVec3* epicentre, const xVec3* listener);

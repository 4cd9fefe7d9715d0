#pragma once

/// The engine camera's cylindrical coordinates, to and from the world.

#include "foundation/math/xMath3.h"
#include "render/camera/xCamera.h"

struct xCameraOrbit {
    float distance = 0.0f;
    float height = 0.0f;
    float angle = 0.0f;
};

/// The way the target faces, in radians about the vertical.
inline float targetHeading(const xMat3x3& target) {
    return xatan2(target.at.x, target.at.z);
}

/// How far the camera has to go around its target, on a circle of the mean distance.
inline float arcToGoal(const xCamera& cam) {
    return xDangleClamp(cam.pGoal - cam.pCur) * (cam.dGoal + cam.dCur) * 0.5f;
}

/// `flags` say which coordinates are absolute.
xCameraOrbit xCam_worldtocyl(const xVec3& position, const xMat4x3& target, Flags<CameraFlag> flags);
xVec3 xCam_cyltoworld(const xCameraOrbit& orbit, const xMat4x3& target, Flags<CameraFlag> flags);

/// Rebuilds `basis`. The camera must have a target.
void xCam_buildbasis(xCamera& cam);

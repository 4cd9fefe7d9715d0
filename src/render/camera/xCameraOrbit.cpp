/*
 * Converts between world positions and a distance, height and angle around the target, and builds
 * the level frame in which the camera's motion is worked out. Angles are measured from +z toward
 * +x. The two conversions undo each other only when given the same flags and target.
 */
#include "render/camera/xCameraOrbit.h"

namespace {

/// Returns the horizontal distance. Where there is none, the direction is zero too.
float horizontalHeading(xVec3& direction, const xVec3& from, const xVec3& to) {
    const float distance = xVec3Normalize(direction, (to - from).horizontal());
    direction.y = 0.0f;
    return distance;
}

/// A direction for a camera that is straight above its target.
xVec3 overheadDirection(const xCamera& cam) {
    const xVec3 view = cam.matrix.at.horizontal();
    // Looking straight down leaves no usable heading, so the polar angle stands in.
    return view.length() > 0.001f ? view.normal() : xVec3{isin(cam.pCur), 0.0f, icos(cam.pCur)};
}

}  // namespace

xCameraOrbit xCam_worldtocyl(const xVec3& position, const xMat4x3& target,
                             Flags<CameraFlag> flags) {
    xCameraOrbit orbit;
    xVec3 direction;
    orbit.distance = horizontalHeading(direction, target.pos, position);
    orbit.height = flags.has(CameraFlag::AbsoluteHeight) ? position.y : position.y - target.pos.y;
    orbit.angle = xatan2(direction.x, direction.z);
    if (!flags.has(CameraFlag::AbsoluteAngle)) {
        // The difference of two angles can leave the half-turn range: 3.0 less -3.0 is 6.0, which
        // wraps to about -0.28.
        orbit.angle = xDangleClamp(orbit.angle - targetHeading(target));
    }
    return orbit;
}

xVec3 xCam_cyltoworld(const xCameraOrbit& orbit, const xMat4x3& target, Flags<CameraFlag> flags) {
    const float ground = flags.has(CameraFlag::AbsoluteHeight) ? 0.0f : target.pos.y;
    const float heading = flags.has(CameraFlag::AbsoluteAngle) ? 0.0f : targetHeading(target);
    const float angle = orbit.angle + heading;
    return {target.pos.x + orbit.distance * isin(angle), ground + orbit.height,
            target.pos.z + orbit.distance * icos(angle)};
}

void xCam_buildbasis(xCamera& cam) {
    xVec3 outward;
    if (horizontalHeading(outward, cam.targetMatrix->pos, cam.matrix.pos) == 0.0f) {
        outward = overheadDirection(cam);
    }
    // The right row points the way the angle grows, so a positive arc error means motion along it.
    cam.basis = {.right = {outward.z, 0.0f, -outward.x}, .up = g_Y3, .at = outward};
}

/*
 * Steers a camera that follows one target and keeps a second in view. Each update filters the
 * stick, picks a yaw that frames both targets, places the camera behind the primary one along that
 * yaw, and eases position and rotation towards the result. It needs `start` and `set_targets`
 * first, and reads the targets through the kept pointers, so they must stay valid until replaced.
 */
#include "render/camera/xBinaryCamera.h"

#include <algorithm>

#include "foundation/input/xPad.h"
#include "world/flow/zGlobals.h"

namespace {

float yawOf(const xVec3& offset) {
    return xatan2(offset.x, offset.z);
}

/// The share of the way to its goal that an exponential filter covers in `dt`.
float filterShare(float rate, float dt) {
    // Independent of the frame rate: two steps of `dt` leave the same remainder as one of twice
    // the length. A rate of 2 over 0.5 seconds covers 1 - 1/e, about 0.63.
    return 1.0f - xexp(-rate * dt);
}

/// The two points at which lines from an eye touch a circle on the ground plane.
struct Outline {
    xVec3 first;
    xVec3 second;
};

/// The eye is `distance` from the centre, in the unit direction `toEye`.
Outline bound_sphere_xz(const xVec3& center, float radius, const xVec3& toEye, float distance) {
    // Needs `distance` above `radius`, or the root below has no real value. With radius 3 and
    // distance 5 the sine is 0.6, the chord lies 1.8 from the centre towards the eye, and each
    // touching point is 2.4 to its side.
    const float sine = radius / distance;
    const xVec3 chordMiddle = center + toEye * (radius * sine);
    const xVec3 halfChord = g_Y3.cross(toEye) * (sine * xsqrt(SQ(distance) - SQ(radius)));
    return {chordMiddle + halfChord, chordMiddle - halfChord};
}

}  // namespace

void xBinaryCamera::init() {
    camera = nullptr;
    primary_ = nullptr;
    secondary_ = nullptr;
}

void xBinaryCamera::start(xCamera* driven) {
    camera = driven;
    // Takes over the present rotation, so the first update turns on from there without a jump.
    orientation_ = xQuatFromMat(driven->matrix);
    stick_ = {};
}

void xBinaryCamera::stop() {
    camera = nullptr;
}

void xBinaryCamera::set_targets(const xVec3* primary, const xVec3* secondary, float radius) {
    primary_ = primary;
    secondary_ = secondary;
    secondaryRadius_ = radius;
}

/// The yaw nearest to `yawToPrimary` that has all of the secondary target in view. Where none has,
/// it is the yaw from one target to the other.
float xBinaryCamera::framingYaw(float yawToPrimary) const {
    constexpr float minDistance = 0.01f;
    const xVec3& eye = camera->matrix.pos;
    const float yawAlongTargets = yawOf(*secondary_ - *primary_);

    xVec3 toEye = (eye - *secondary_).horizontal();
    float distance = toEye.length();
    // Almost above the secondary target there is no usable direction to the eye, so the one from
    // the primary target stands in.
    if (distance < minDistance) {
        toEye = (eye - *primary_).horizontal();
        distance = minDistance;
    }
    if (distance <= secondaryRadius_) {
        return yawAlongTargets;
    }

    const Outline outline =
        bound_sphere_xz(*secondary_, secondaryRadius_, toEye.normal(), distance);
    // Both edges are measured from the yaw to the primary target, so 0 means looking straight at
    // it.
    const float low = xDangleClamp(yawOf(outline.first - eye) - yawToPrimary);
    const float high = xDangleClamp(yawOf(outline.second - eye) - yawToPrimary);
    const float window =
        range_limit(degreesToRadians(0.5f * camera->fov) + config.margin, 0.0f, pi);
    // Half the target's width must fit in the window, otherwise no yaw can show both edges.
    if (low >= high || 0.5f * (high - low) > window) {
        return yawAlongTargets;
    }
    // With a window of 0.6 and edges at -0.9 and -0.5 the view turns by -0.3, which puts the far
    // edge exactly on the border. Edges at 0.2 and 0.8 give 0.2 by the line below, and at 0.2 and
    // 0.4 give no turn.
    if (low < -window) {
        return yawToPrimary + low + window;
    }
    return yawToPrimary + std::max(high - window, 0.0f);
}

xBinaryCamera::Zone xBinaryCamera::stickZone() const {
    const Zone& rest = config.rest;
    const Zone& end = stick_.y > 0.0f ? config.stickUp : config.stickDown;
    // The stick's sign chose the zone above, and its size sets the share: halfway up, a rest
    // distance of 4 and an upper one of 6 give 5.
    const float t = std::fabs(stick_.y);
    return {LERP(t, rest.distance, end.distance), LERP(t, rest.height, end.height),
            LERP(t, rest.lookHeight, end.lookHeight)};
}

void xBinaryCamera::update(float dt) {
    if (!camera || !primary_ || !secondary_) {
        return;
    }
    const xVec3 eye = camera->matrix.pos;

    const xVec2 tilt = globals.pad->analog[1].offset;
    const xVec2 stickGoal = {dt * config.stickYawScale * tilt.x, tilt.y};
    stick_ += (stickGoal - stick_) * filterShare(config.stickRate, dt);

    const float yawToPrimary = yawOf(*primary_ - eye);
    const float turn = xDangleClamp(framingYaw(yawToPrimary) + stick_.x - yawToPrimary);
    const float maxTurn = config.turnLimit * dt;
    // The limit applies to the angle away from the direct line to the primary target, not to the
    // change since the last frame.
    const float yaw = yawToPrimary + range_limit(turn, -maxTurn, maxTurn);

    const Zone zone = stickZone();
    const xVec3 place =
        *primary_ + xVec3{-zone.distance * isin(yaw), zone.height, -zone.distance * icos(yaw)};
    const xVec3 sight = *primary_ + g_Y3 * zone.lookHeight - place;

    xMat3x3 rotation;
    // With the place almost at the look point there is no direction to face, so the old
    // orientation is kept.
    if (sight.length2() >= 0.001f) {
        xMat3x3LookVec(rotation, -sight);
        orientation_ =
            xQuatSlerp(orientation_, xQuatFromMat(rotation), filterShare(config.turnRate, dt));
    }
    xQuatToMat(orientation_, rotation);
    xCameraMove(camera, xVec3Lerp(eye, place, filterShare(config.moveRate, dt)));
    // A time of 0 applies the rotation at once, as the smoothing has been done here already.
    xCameraRotate(camera, rotation, 0.0f, 0.0f, 0.0f);
}

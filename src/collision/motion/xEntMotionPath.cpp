/// Travel along move points, leg by leg.

#include "collision/motion/xEntMotionKinds.h"
#include "collision/motion/xMovePoint.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xSpline.h"
#include "platform/base/report.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"

namespace {

constexpr float fastestTurn = pi;  ///< Radians a second, on a curve.

enum Derivative : u32 { Position, Tangent, Curvature };

// A point that leads to itself counts as a dead end, since there is no way to cover.
bool hasLeg(const PathMotion& path) {
    return path.destination && path.destination != path.source;
}

xMat3x3 facing(const xVec3& direction) {
    xMat3x3 rotation;
    xMat3x3LookVec(rotation, -direction);
    return rotation;
}

/// A control point has a spline only if the one or two points after it exist.
xMovePoint* endOfCurve(const xMovePoint& firstControl) {
    // Takes the first link of each control point, as `xMovePointSplineSetup` does when it builds
    // the curve. The two must agree, or the leg would end somewhere other than its curve.
    xMovePoint* next = firstControl.points.front();
    return next->isControlPoint() ? next->points.front() : next;
}

// The next leg is chosen even if the motion stops here, so running it again is enough to go on.
// The point just left is handed over as the previous one, and `source` has to move up before the
// choice, which is made from its links.
void arrive(xEntMotion& motion) {
    PathMotion& path = motion.path;
    if (motion.asset->path.flags.has(PathFlag::StopAtEachPoint)) {
        xEntMotionStop(&motion);
    }
    const xMovePoint* previous = path.source;
    path.source = path.destination;
    xEntMPGetNext(&motion, previous);
    motion.tmr = path.source->asset->delay;
}

/// How the owner should lie at the parameter `t` of its curve.
xMat3x3 rotationOnCurve(const xEntMotion& motion, const xScene& scene, float t) {
    const xSpline3* spline = motion.path.spline;
    xVec3 tangent;
    xSpline3_EvalSeg(spline, t, Tangent, tangent);
    if (tangent.length2() < 0.000001f) {
        // A control point on an end point: the curve has a direction a little further in.
        t += t < 0.1f ? 0.01f : -0.01f;
        xSpline3_EvalSeg(spline, t, Tangent, tangent);
    }
    if (motion.asset->banking != 1) {
        return facing(tangent);
    }

    xVec3 curvature;
    xSpline3_EvalSeg(spline, t, Curvature, curvature);
    const xVec3 at = xVec3Normalized(tangent);
    // The pull of the curve is added to the upward direction, more of it at a higher speed, which
    // makes the owner lean inward. Taking away the part along `at` leaves an `up` at right angles
    // to it, as the cross product below needs for a unit vector.
    const xVec3 lift = xVec3{0.0f, -scene.gravity, 0.0f} + curvature * (motion.path.speed * 0.01f);
    const xVec3 up = xVec3Normalized(lift - at * lift.dot(at));
    return {.right = up.cross(at), .up = up, .at = at};
}

void turnToward(xEntFrame& frame, const xMat3x3& rotation, float dt) {
    const xQuat current = xQuatFromMat(frame.mat);
    xQuat target = xQuatFromMat(rotation);
    // A quaternion and its negative are the same rotation. Without the flip, a dot product of -0.9
    // would give a turn of about 308 degrees instead of the 52 of the short way.
    if (xQuatDot(target, current) < 0.0f) {
        target = xQuatFlip(target);
    }
    const float angle = 2.0f * xacos(xQuatDot(target, current));
    // At 60 frames a second this is 3 degrees a frame.
    const float limit = fastestTurn * dt;
    if (angle <= limit) {
        xMat3x3Copy(frame.mat, rotation);
        frame.mode.set(FrameMode::RotationSet);
        return;
    }
    xQuat turned;
    xQuatNormalize(turned, xQuatSlerp(current, target, limit / angle));
    xQuatToMat(turned, frame.mat);
}

xVec3 followCurve(const xEntMotion& motion, const xScene& scene, float dt, xEntFrame& frame) {
    xVec3 pos;
    // Goes by the length travelled and not by the curve's own parameter, so that the speed stays
    // about even where the curve is stretched. The parameter that belongs to it comes back for the
    // rotation.
    const float t =
        xSpline3_EvalArcApprox(motion.path.spline, motion.path.travelled, Position, pos);
    if (motion.flags.has(MotionFlag::Orient)) {
        turnToward(frame, rotationOnCurve(motion, scene, t), dt);
    }
    return pos;
}

xVec3 followLine(const xEntMotion& motion, xEntFrame& frame) {
    const PathMotion& path = motion.path;
    const float progress = divideOr(path.travelled, path.dist, 1.0f);
    if (motion.flags.has(MotionFlag::Orient) && path.startOrientation != path.endOrientation) {
        // The turn is finished halfway along the leg: at a progress of 0.25 it is half done, and
        // from 0.5 on the owner faces its destination.
        const float turn = std::min(1.0f, 2.0f * progress);
        xQuatToMat(xQuatSlerp(path.startOrientation, path.endOrientation, turn), frame.mat);
        frame.mode.set(FrameMode::RotationSet);
    }
    return xVec3Lerp(path.source->pos, path.destination->pos, progress);
}

}  // namespace

void xEntMPSetSpeed(xEntMotion* motion, float speed) {
    // Keeps `travelled` from shrinking, as a leg can only be left at its far end.
    motion->path.speed = std::max(0.0f, speed);
}

void xEntMPGetNext(xEntMotion* motion, const xMovePoint* previous) {
    PathMotion& path = motion->path;
    // Cleared before the choice, so that a dead end leaves nothing of the old leg behind.
    path.spline = nullptr;
    path.travelled = 0.0f;
    path.destination = nullptr;
    xVec3 direction;
    if (path.source) {
        path.dist = xMovePointGetNext(path.source, previous, &path.destination, &direction);
    }
    if (!hasLeg(path)) {
        xEntMotionStop(motion);
        return;
    }

    if (motion->flags.has(MotionFlag::Orient)) {
        path.startOrientation = xQuatFromMat(xEntGetFrame(motion->owner));
        path.endOrientation = xQuatFromMat(facing(direction));
    }
    if (path.destination->spline) {
        // The chosen point is a control point, which the owner does not stop at. The leg goes on
        // to the end of the curve, and the arc replaces the straight distance. The spline must be
        // fetched first, as `destination` is overwritten.
        path.spline = path.destination->spline;
        path.destination = endOfCurve(*path.destination);
        path.dist = xSpline3_ArcTotal(path.spline);
    }
}

void xEntMPReset(xEntMotion* motion, xScene* scene) {
    const PathAsset& asset = motion->asset->path;
    PathMotion& path = motion->path;
    path.source = objectCast<xMovePoint>(xSceneResolvID(scene, asset.firstPointID));
    if (path.source) {
        // A platform is reset at scene setup before the scene builds the splines, and its first
        // leg would run straight at a control point.
        for (xMovePoint* next : path.source->points) {
            xMovePointSplineSetup(next);
        }
    }
    xEntMPSetSpeed(motion, asset.speed);
    xEntMPGetNext(motion, nullptr);
    if (path.source) {
        // Applies at a dead end too: the owner then stands on its first point, stopped.
        xEntGetPos(motion->owner) = path.source->pos;
    } else if (!path.reportedMissing) {
        path.reportedMissing = true;
        reportProblem("entity %08X has no move point %08X to start from", motion->owner->id,
                      asset.firstPointID.get());
    }
}

void xEntMPMove(xEntMotion* motion, xScene* scene, float dt, xEntFrame* frame) {
    PathMotion& path = motion->path;
    if (!hasLeg(path)) {
        return;
    }
    if (motion->tmr > 0.0f) {
        motion->tmr -= dt;
        return;
    }

    frame->mode = FrameMode::AddPosition;
    // What goes beyond the end is dropped: with 9.9 of 10 travelled, a step of 0.6 ends at 10, and
    // the next leg starts from 0.
    path.travelled += path.speed * dt;
    if (path.travelled >= path.dist) {
        // Must be worked out before `arrive`, which puts the next destination in place of this
        // one.
        frame->dpos = path.destination->pos - frame->mat.pos;
        arrive(*motion);
        return;
    }
    const xVec3 pos =
        path.spline ? followCurve(*motion, *scene, dt, *frame) : followLine(*motion, *frame);
    frame->dpos = pos - frame->mat.pos;
}

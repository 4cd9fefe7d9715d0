// The engine camera's motion. The formulas are not those of any physical spring: they are the
// camera's feel, and the levels are tuned to it.

#include <array>

#include "render/camera/iCamera.h"
#include "render/camera/xCameraCollide.h"
#include "render/camera/xCameraOrbit.h"
#include "world/flow/zFrameClock.h"

namespace {

constexpr float substepsPerSecond = 144.0f;
constexpr float tolerance = 0.00001f;

// Length of the last substep, by which position and angle differences are divided to get speeds.
// It varies with the frame time, so the current step would give wrong speeds.
float sPreviousStep = nominalFrameStep;

/// The clock of a timed move or turn, as it stands before a substep.
struct Schedule {
    float left;
    float accelEnd;
    float decelStart;

    /// The speed for this substep that uses up `error` just as the time runs out.
    float speedFor(float error, float speed, float peak, float step) const {
        // Speed is taken to change linearly within a substep, which covers `(speed + wanted) / 2 *
        // step`. Doubling the error removes the halves, and what the old speed contributes is
        // taken off here.
        const float reach = 2.0f * error - speed * step;
        // The phase is chosen by the time left after the substep. As callers make sure that `left`
        // exceeds `step`, the divisors in all three phases stay above 0. Here the speed falls
        // evenly to 0: an error of 1 with 1 s left, a speed of 2 and a step of 0.1 gives 1.8.
        if (left - step <= decelStart) {
            return reach / left;
        }
        if (left - step <= accelEnd) {
            // Constant speed until deceleration starts, then an even fall to 0.
            return reach / (2.0f * left - step - decelStart);
        }
        const float span = left + accelEnd - decelStart;
        // The cruising speed is the mean of the planned peak and the peak that would cover the
        // error from rest. With 4 s left, acceleration ending at 3, deceleration starting at 1 and
        // an error of 6, the span is 6 and the second figure is 2.
        const float cruise = 0.5f * (peak + divideOr(2.0f * error, span, 0.0f));
        return (reach - cruise * (span - step)) / (left - accelEnd);
    }
};

/// The camera's velocity along the rows of its basis.
struct OrbitSpeed {
    float sideways;
    float upward;
    float outward;
};

void moveOnSchedule(xCamera& cam, const OrbitSpeed& speed, float step) {
    if (cam.moveZoru - step <= 0.0f) {
        cam.flags.clear(CameraFlag::TimedMove);
        cam.moveZoru = 0.0f;
        // Equal positions give the next substep a velocity of 0, so the camera does not drift on
        // past the end of the move.
        cam.previousMatrix.pos = cam.matrix.pos;
        return;
    }

    const Schedule schedule = {cam.moveZoru, cam.moveAccelEnd, cam.moveDecelStart};
    const auto change = [&](float error, float current, float peak) {
        // The caller has already moved the camera by its current speed, so just the difference is
        // added.
        return schedule.speedFor(error, current, peak, step) - current;
    };
    const xVec3 changes = {change(arcToGoal(cam), speed.sideways, cam.pPeak),
                           change(cam.hGoal - cam.hCur, speed.upward, cam.hPeak),
                           change(cam.dGoal - cam.dCur, speed.outward, cam.dPeak)};
    cam.matrix.pos += xMat3x3RMulVec(cam.basis, changes) * step;
    cam.moveZoru -= step;
}

/// With a goal of 0 the quotient is infinite, which is off the goal, or NaN, which is on it.
bool isOffGoal(float current, float goal) {
    // The tolerance is relative: a goal of 4 ignores errors up to 0.00004.
    return std::fabs(current / goal - 1.0f) > tolerance;
}

void holdGoals(xCamera& cam, const OrbitSpeed& speed, float step) {
    constexpr float stiffness = 1.0f / 0.7f;
    constexpr float damping = 0.15f;
    xVec3 changes;

    if (cam.flags.has(CameraFlag::HoldDistance) && isOffGoal(cam.dCur, cam.dGoal)) {
        const float error = cam.dGoal - cam.dCur;
        // Taking off the whole outward speed leaves no inertia in the distance. From rest, an
        // error of 0.7 gives a speed of 2.
        changes.z = (2.0f * error - speed.outward * step) * stiffness - speed.outward;
    }
    if (cam.flags.has(CameraFlag::HoldHeight) && isOffGoal(cam.hCur, cam.hGoal)) {
        // Height and angle lose 15% of their speed in a substep and carry the rest over, unlike
        // the distance.
        const float drag = damping * speed.upward;
        changes.y = (cam.hGoal - cam.hCur - drag * step) * stiffness - drag;
    }
    if (!cam.flags.has(CameraFlag::HoldAngle)) {
        // Takes off a share of `6 * step` of the speed, about 4% at 1/144 s, so the camera glides
        // to a stop at whatever angle it has reached.
        changes.x = -6.0f * speed.sideways * step;
    } else if (isOffGoal(cam.pCur, cam.pGoal)) {
        // Turns the angle into an arc length at the current distance, to match the sideways speed.
        const float error = cam.dCur * xDangleClamp(cam.pGoal - cam.pCur);
        const float drag = damping * speed.sideways;
        changes.x = 2.5f * (2.0f * error - drag * step) - drag;
    }
    cam.matrix.pos += xMat3x3RMulVec(cam.basis, changes) * step;
}

void updatePosition(xCamera& cam, float step) {
    const xCameraOrbit orbit = xCam_worldtocyl(cam.matrix.pos, *cam.targetMatrix, cam.flags);
    cam.dCur = orbit.distance;
    cam.hCur = orbit.height;
    cam.pCur = orbit.angle;

    // Velocity is not stored but read from the last two positions, so a change made to the matrix
    // alone, such as a pull-in by collision, carries into the next substep. The old position must
    // be overwritten after this and before the camera moves.
    const xVec3 velocity = (cam.matrix.pos - cam.previousMatrix.pos) / sPreviousStep;
    cam.previousMatrix.pos = cam.matrix.pos;
    xCam_buildbasis(cam);
    const OrbitSpeed speed = {velocity.dot(cam.basis.right), velocity.y,
                              velocity.dot(cam.basis.at)};

    cam.matrix.pos += velocity * step;
    if (cam.flags.has(CameraFlag::TimedMove)) {
        moveOnSchedule(cam, speed, step);
    } else {
        holdGoals(cam, speed, step);
    }
}

/// Yaw, pitch or roll during one substep.
struct ViewAngle {
    // Refers to the camera's own field, so changes to it need no copying back.
    float& current;
    float goal;
    float peak;
    const xCameraCoef& coef;
    float speed = 0.0f;

    float error() const { return xDangleClamp(goal - current); }
};
using ViewAngles = std::array<ViewAngle, 3>;

/// Lets each angle run on with part of the speed that it had.
void coast(xCamera& cam, ViewAngles& angles, float step) {
    const xVec3 turned = xMat3x3GetEuler(cam.matrix) - xMat3x3GetEuler(cam.previousMatrix);
    // Copies the rotation alone; `updatePosition` has already recorded the position.
    xMat3x3Copy(cam.previousMatrix, cam.matrix);
    for (int axis = 0; ViewAngle & angle : angles) {
        // Without the wrap, going from 3.1 to -3.1 would count as nearly a full turn back instead
        // of about 0.08 forward.
        angle.speed = xDangleClamp(turned[axis++]) / sPreviousStep * angle.coef.velocityKeep;
        angle.current += angle.speed * step;
    }
}

void turnOnSchedule(xCamera& cam, ViewAngles& angles, float step) {
    const Schedule schedule = {cam.turnZoru, cam.turnAccelEnd, cam.turnDecelStart};
    for (ViewAngle& angle : angles) {
        const float wanted = schedule.speedFor(angle.error(), angle.speed, angle.peak, step);
        angle.current += (wanted - angle.speed) * step;
    }
    cam.turnZoru -= step;
}

void holdView(ViewAngles& angles, float step) {
    for (ViewAngle& angle : angles) {
        if (std::fabs(angle.current - angle.goal) > tolerance) {
            const float reach = 2.0f * angle.coef.gain * angle.error() - angle.speed * step;
            // With a gain of 1, a `zoruScale` of 0.5 and no speed, an error of 0.1 asks for 0.4
            // radians a second. A `zoruScale` of 0 asks for 0, which brakes the angle.
            const float wanted = divideOr(reach, angle.coef.zoruScale, 0.0f);
            angle.current += (wanted - angle.speed) * angle.coef.outputScale * step;
        }
    }
}

void updateOrientation(xCamera& cam, float step) {
    // The order must be that of the Euler components, which `coast` reads by index.
    ViewAngles angles = {{{cam.yawCur, cam.yawGoal, cam.yawPeak, cam.yawCoef},
                          {cam.pitchCur, cam.pitchGoal, cam.pitchPeak, cam.pitchCoef},
                          {cam.rollCur, cam.rollGoal, cam.rollPeak, cam.rollCoef}}};
    coast(cam, angles, step);

    if (!cam.flags.has(CameraFlag::TimedTurn)) {
        holdView(angles, step);
    } else if (cam.turnZoru - step > 0.0f) {
        turnOnSchedule(cam, angles, step);
    } else {
        // Leaving the matrix alone for this substep brings the turn to rest.
        cam.flags.clear(CameraFlag::TimedTurn);
        // `coast` has just made the previous rotation equal to the current one, so the next
        // substep measures no turning speed.
        cam.turnZoru = 0.0f;
        return;
    }
    xMat3x3Euler(cam.matrix, cam.yawCur, cam.pitchCur, cam.rollCur);
}

void _xCameraUpdate(xCamera& cam, float step) {
    updatePosition(cam, step);
    updateOrientation(cam, step);
    // Must come last, since both updates above divide by the old value.
    sPreviousStep = step;
}

}  // namespace

void xCameraUpdate(xCamera* cam, float dt) {
    // Rounding up keeps a substep at 1/144 s or less: a `dt` of 1/60 s gives 2.4, hence three of
    // about 5.6 ms.
    const int substeps = saturate<int>(std::ceil(substepsPerSecond * dt));
    if (substeps <= 0 || !cam->targetMatrix) {
        return;
    }

    const float step = dt / static_cast<float>(substeps);
    for (int substep = 0; substep < substeps; ++substep) {
        _xCameraUpdate(*cam, step);
    }
    // Runs once, after the last substep and before the matrix is handed on, so the drawn position
    // is the pulled-in one.
    xCameraCollide(cam);
    iCameraUpdatePos(cam->rwCamera, cam->matrix);
}

// The robot's moves that need no scene: the platforms' spins and the hunt's rise and sink.

#include <cmath>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMath.h"

namespace qz2 {

namespace {

/// A spin's target while it speeds up: never reached.
constexpr float noTarget = 1.0e38f;
constexpr float restSpeed = 0.00001f;
constexpr float restAngle = 0.001f;

}  // namespace

float xSCurveInverse(float t) {
    return t < 0.5f ? std::sqrt(t / 2.0f) : 1.0f - std::sqrt((1.0f - t) / 2.0f);
}

void startSpin(PlatformRecord& platform, const xVec3& axis, float accel, float max_speed) {
    platform.settling = false;
    platform.axis = axis;
    platform.angle = 0.0f;
    platform.target = noTarget;
    platform.accel = accel;
    platform.max_speed = max_speed;
}

SpinStep stepSpin(PlatformRecord& platform, float dt, float decel, float collide_vel,
                  bool& fallsThrough) {
    if (!platform.spinning()) {
        return SpinStep::Resting;
    }
    xAccelMove(platform.angle, platform.speed, platform.accel, dt, platform.target,
               platform.max_speed);
    platform.angle = std::fmod(platform.angle, 1.0f);
    if (platform.speed >= platform.max_speed) {
        platform.settling = true;
        platform.accel = decel;
    }
    fallsThrough = platform.speed >= collide_vel;
    if (platform.settling) {
        platform.target = std::floor(2.0f * platform.angle + 0.5f) * 0.5f;
        if (std::fabs(platform.speed) <= restSpeed &&
            std::fabs(platform.angle - platform.target) <= restAngle) {
            platform.angle = platform.speed = platform.accel = 0.0f;
            fallsThrough = false;
            return SpinStep::Stopped;
        }
    }
    return SpinStep::Turned;
}

YmoveRecord huntRise(float home, float current, float height, float duration) {
    YmoveRecord move;
    move.start = home;
    move.end = home + height;
    // A height of 0 leaves nothing to move: the move is then already over.
    const float t0 = height != 0.0f ? range_limit((current - home) / height, 0.0f, 1.0f) : 0.0f;
    move.duration = duration;
    move.elapsed = duration * xSCurveInverse(t0);
    return move;
}

YmoveRecord huntSink(const YmoveRecord& rise, float home, float current, float height) {
    YmoveRecord move;
    move.end = home;
    move.start = rise.start + height;
    // Measured the way the rise is, this is never above 0: the sink starts from the top.
    const float t0 = height != 0.0f ? range_limit((home - current) / height, 0.0f, 1.0f) : 0.0f;
    move.duration = rise.duration;
    move.elapsed = move.duration * xSCurveInverse(t0);
    return move;
}

float ymoveHeight(const YmoveRecord& move, bool& done) {
    const float t = move.duration > 0.0f ? move.elapsed / move.duration : 1.0f;
    done = t >= 1.0f;
    if (done) {
        return move.end;
    }
    return move.start + xSCurve(t) * (move.end - move.start);
}

}  // namespace qz2

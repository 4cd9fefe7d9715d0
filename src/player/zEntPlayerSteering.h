#pragma once

/// The requests that the stick control makes of the player's frame, and its slide-track half.

#include "foundation/math/xMath.h"
#include "player/zEntPlayerMove.h"
#include "player/zPlayerAnimFlags.h"
#include "world/entity/xEntFrame.h"

inline float yawOf(const xVec3& direction) {
    return xatan2(direction.x, direction.z);
}

inline xVec3 directionOf(float yaw) {
    return {isin(yaw), 0.0f, icos(yaw)};
}

/// The short way round from the frame's yaw to `yaw`.
inline float yawError(const xEntFrame& frame, float yaw) {
    return xDangleClamp(yaw - frame.rot.angle);
}

inline void requestMotion(xEntFrame& frame, const xVec3& offset) {
    frame.dpos = offset;
    frame.mode.set(FrameMode::AddPosition);
}

inline void requestTurn(xEntFrame& frame, float angle) {
    frame.drot.angle = angle;
    frame.mode.set(FrameMode::AddRotation);
}

/// A turn that shrinks with what is left of `error` would never finish without a least step.
inline void requestTurnOfAtLeastOneStep(xEntFrame& frame, float angle, float error) {
    constexpr float leastStep = 0.006f;
    requestTurn(frame,
                std::fabs(angle) < leastStep ? range_limit(error, -leastStep, leastStep) : angle);
}

inline void easeTowardYaw(xEntFrame& frame, float yaw, float dt) {
    const float error = yawError(frame, yaw);
    requestTurnOfAtLeastOneStep(frame, 4.0f * error * dt, error);
}

/// The share of his step up to a grabbed object that Grumbo has taken by that time of the lift.
float grabStepTaken(float time);

/// Slides the player along the track, or on through the air after it. False anywhere else. The
/// stick's angle is a yaw in the world.
bool steerOnTrack(xEntFrame& frame, StickDeflection stick, PlayerAnimFlags flags, float dt);

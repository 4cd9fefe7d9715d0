#pragma once

/// What bus stops and taxi stands share: a vehicle that drives up while a camera marker watches.

#include <algorithm>
#include <cmath>

#include "world/events/zEvent.h"

inline void zRideBegin(u32 cameraID, u32 vehicleID) {
    constexpr float cameraMoveSeconds = 0.5f;
    constexpr float driveAnimation = 2.0f;
    zEntEvent(cameraID, Event::StartConversation);
    zEntEvent(cameraID, Event::Switch, cameraMoveSeconds);
    zEntEvent(vehicleID, Event::Visible);
    zEntEvent(vehicleID, Event::AnimPlay, driveAnimation);
}

inline void zRideEnd(u32 cameraID, u32 vehicleID) {
    zEntEvent(cameraID, Event::EndConversation);
    zEntEvent(vehicleID, Event::Invisible);
}

/// A delay that the countdown brings to exactly 0: none below 0, which would never be started, and
/// none infinite or not a number. The stands and stops check theirs at load, and trust them after.
inline bool zRideDelayIsSound(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f;
}

/// Stops at exactly 0. A negative timer has not been started, and stays so.
inline void zRideCountDown(float& timer, float dt) {
    if (timer > 0.0f) {
        timer = std::max(0.0f, timer - dt);
    }
}

#pragma once

/// The set-up of a boss's own camera. Every fight's camera follows and turns at the same rates; a
/// fight gives where it rests, where the stick moves it, and how far it turns to keep the boss in
/// view.

#include "render/camera/xBinaryCamera.h"

/// What a fight's camera says of itself. The stick zones are those of most fights.
struct BossCameraFraming {
    xBinaryCamera::Zone rest;
    xBinaryCamera::Zone stickDown = {0.2f, 2.2f, -1};
    xBinaryCamera::Zone stickUp = {1, 0.2f, 1.5f};
    float turnLimit = 0.0f;  ///< Radians a second.
    float margin = 0.0f;     ///< Added to half the field of view, in radians.
};

constexpr xBinaryCamera::Config bossCameraConfigOf(const BossCameraFraming& framing) {
    constexpr float rate = 10;
    return {
        .rest = framing.rest,
        .stickDown = framing.stickDown,
        .stickUp = framing.stickUp,
        .moveRate = rate,
        .turnRate = rate,
        .stickRate = rate,
        .stickYawScale = rate,
        .turnLimit = framing.turnLimit,
        .margin = framing.margin,
    };
}

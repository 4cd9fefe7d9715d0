#pragma once

#include <array>

#include "platform/base/vectors.h"

/// The rim of a guide: a closed polygon of at least three points.
struct LassoRing {
    static constexpr int maxPoints = 16;

    std::array<xVec3, maxPoints> points;
    int count = 0;

    /// Goes round as often as it takes, and one step back from the start.
    const xVec3& operator[](int index) const { return points[(index + count) % count]; }
};

/// The current guide as it is now, in the world. Empty when there is none.
LassoRing zLassoGuideRing();

#pragma once

/// Random draws that particle effects share. Each takes its numbers in the order x, y, z.

#include "foundation/math/xMath.h"
#include "platform/base/vectors.h"

inline float randomAngle() {
    return twoPi * xurand();
}

/// From -reach to reach.
inline float randomWithin(float reach) {
    return 2.0f * reach * xurand() - reach;
}

inline xVec3 randomWithin(const xVec3& reach) {
    return {randomWithin(reach.x), randomWithin(reach.y), randomWithin(reach.z)};
}

/// A point of the box from the origin to `extent`.
inline xVec3 randomUpTo(const xVec3& extent) {
    return {extent.x * xurand(), extent.y * xurand(), extent.z * xurand()};
}

#pragma once

/// How near a point is to a piece of floor: straight above it, or so far from its rim.

#include <array>
#include <optional>

#include "platform/base/vectors.h"

using TriangleCorners = std::array<xVec3, 3>;

/// It lies on a corner or within an edge, and has no index for the other.
struct RimPoint {
    static constexpr s32 noIndex = -1;

    xVec3 point;
    float dist2;
    s32 vertexIndex;
    s32 edgeIndex;
};

bool isOverOrUnder(const xVec3& point, const TriangleCorners& corners);

/// Nothing when the rim is no nearer than `limit2`, a squared distance, or has an edge of no
/// length.
std::optional<RimPoint> nearestOnRim(const xVec3& point, const TriangleCorners& corners,
                                     float limit2);

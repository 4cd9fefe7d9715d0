/*
 * Measures a point against a triangle in two ways: isOverOrUnder looks straight down and ignores
 * height, and nearestOnRim finds the closest point of the edges in three dimensions.
 */
#include "collision/shapes/nearestOnTriangle.h"

#include "foundation/math/xVec3.h"

bool isOverOrUnder(const xVec3& point, const TriangleCorners& corners) {
    bool anyLeft = false;
    bool anyRight = false;
    for (int corner = 0; corner < 3; ++corner) {
        const float area = (point - corners[corner]).cross(point - corners[(corner + 1) % 3]).y;
        anyLeft |= area > 0.0f;
        anyRight |= area < 0.0f;
    }
    // Seen from above, a point inside lies on the same side of the three edges, whichever way the
    // corners run. Zero, on an edge's line, goes with either side.
    return !(anyLeft && anyRight);
}

std::optional<RimPoint> nearestOnRim(const xVec3& point, const TriangleCorners& corners,
                                     float limit2) {
    std::optional<RimPoint> nearest;
    const auto offer = [&](const xVec3& candidate, s32 vertexIndex, s32 edgeIndex) {
        const float dist2 = xVec3Dist2(point, candidate);
        if (dist2 < limit2) {
            limit2 = dist2;
            nearest = {candidate, dist2, vertexIndex, edgeIndex};
        }
    };
    for (int corner = 0; corner < 3; ++corner) {
        const xVec3& start = corners[corner];
        const xVec3 edge = corners[(corner + 1) % 3] - start;
        const float length2 = edge.length2();
        if (length2 < 0.000001f) {
            return std::nullopt;
        }
        const float along = (point - start).dot(edge);
        // Beyond the edge's end nothing is offered, as that corner is the start of the next edge.
        if (along <= 0.0f) {
            offer(start, corner, RimPoint::noIndex);
        } else if (along < length2) {
            offer(start + edge * (along / length2), RimPoint::noIndex, corner);
        }
    }
    return nearest;
}

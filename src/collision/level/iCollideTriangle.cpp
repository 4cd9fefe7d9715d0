#include "collision/level/iCollideTriangle.h"

#include "platform/base/sideLanes.h"
#include "platform/kit/collision.h"

namespace {

/// The two axes that a triangle is seen in along the axis that its normal has most of.
struct FlatAxes {
    int across;
    int up;
};

FlatAxes flatAxesOf(const xVec3& normal) {
    const xVec3 size = normal.get_abs();
    if (size.z > size.x && size.z > size.y) {
        return {0, 1};
    }
    return size.y > size.x && size.y >= size.z ? FlatAxes{0, 2} : FlatAxes{1, 2};
}

SideLanes axisOf(const xVec3& first, const xVec3& second, const xVec3& third, int axis) {
    return SideLanes{first[axis], second[axis], third[axis], 0.0f};
}

/// For each side, the point of it nearest to `point`, as `FindNearestPointOnLine` finds it. Only
/// the three together are needed here, and a lane each does what that does for one.
SideVectors nearestPointsOnSides(const xVec3& point, const xVec3& a, const xVec3& b,
                                 const xVec3& c) {
    const SideVectors from = SideVectors::of(a, b, c);
    const SideVectors to = from.ofNextSide();
    const SideVectors edges = to - from;
    const SideLanes along = (point - from).dot(edges);
    const SideLanes lengths2 = edges.dot(edges);
    const SideVectors within = from + edges * (along / lengths2);
    return SideVectors::pick(along <= 0.0f, from, SideVectors::pick(along >= lengths2, to, within));
}

}  // namespace

void properSphereIsectTri(const xVec3& center, float radius, xVec3& toHit, float& dist,
                          const RpCollisionTriangle& triangle) {
    const float toPlane = triangle.normal.dot(triangle.point) - triangle.normal.dot(center);
    toHit = triangle.normal * toPlane;
    const xVec3 onPlane = center + toHit;
    if (PointWithinTriangle(onPlane, triangle.vertices, triangle.normal)) {
        dist = std::fabs(toPlane);
        return;
    }
    const auto& [a, b, c] = triangle.vertices;
    const SideVectors toSides =
        nearestPointsOnSides(onPlane, *a, *b, *c) - center;
    const SideLanes lengths2 = toSides.dot(toSides);
    float nearest2 = dist * dist;
    for (int side = 0; side < 3; ++side) {
        if (lengths2[side] < nearest2 && lengths2[side] < radius * radius) {
            nearest2 = lengths2[side];
            toHit = toSides.side(side);
        }
    }
    dist = std::sqrt(nearest2);
}

bool PointWithinTriangle(const xVec3& point, const xVec3* const (&vertices)[3],
                         const xVec3& normal) {
    const auto [across, up] = flatAxesOf(normal);
    const auto& [a, b, c] = vertices;
    const SideLanes fromAcross = axisOf(*a, *b, *c, across);
    const SideLanes fromUp = axisOf(*a, *b, *c, up);
    const SideLanes toAcross = axisOf(*b, *c, *a, across);
    const SideLanes toUp = axisOf(*b, *c, *a, up);
    const float pointAcross = point[across];
    const float pointUp = point[up];

    // A side counts when the point's height lies between its ends' and the point is left of the
    // side at that height.
    const SideMask atItsHeight = (fromUp <= pointUp) != (toUp <= pointUp);
    const SideMask leftOfIt = pointAcross < fromAcross + (toAcross - fromAcross) *
                                                             (pointUp - fromUp) / (toUp - fromUp);
    const SideMask crossed = atItsHeight & leftOfIt;
    const int crossings = -(crossed[0] + crossed[1] + crossed[2]);
    return crossings % 2 == 1;
}

void FindNearestPointOnLine(xVec3& out, const xVec3& point, const xVec3& a, const xVec3& b) {
    const xVec3 edge = b - a;
    const float along = (point - a).dot(edge);
    if (along <= 0.0f) {
        out = a;
    } else if (along >= edge.length2()) {
        out = b;
    } else {
        out = a + edge * (along / edge.length2());
    }
}

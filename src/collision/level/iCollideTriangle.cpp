#include "collision/level/iCollideTriangle.h"

#include "platform/kit/collision.h"

namespace {

/// The point as seen along the axis that the normal has most of.
xVec2 flattened(const xVec3& point, const xVec3& normal) {
    const xVec3 size = normal.get_abs();
    if (size.z > size.x && size.z > size.y) {
        return {point.x, point.y};
    }
    return size.y > size.x && size.y >= size.z ? xVec2{point.x, point.z} : xVec2{point.y, point.z};
}

bool edgePassesRightOf(const xVec2& point, const xVec2& a, const xVec2& b) {
    const bool atItsHeight = (a.y <= point.y) != (b.y <= point.y);
    return atItsHeight && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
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
    float nearest2 = dist * dist;
    for (int i = 0; i < 3; ++i) {
        xVec3 onEdge;
        FindNearestPointOnLine(onEdge, onPlane, *triangle.vertices[i],
                               *triangle.vertices[(i + 1) % 3]);
        const xVec3 toEdge = onEdge - center;
        if (toEdge.length2() < nearest2 && toEdge.length2() < radius * radius) {
            nearest2 = toEdge.length2();
            toHit = toEdge;
        }
    }
    dist = std::sqrt(nearest2);
}

bool PointWithinTriangle(const xVec3& point, const xVec3* const (&vertices)[3],
                         const xVec3& normal) {
    const xVec2 p = flattened(point, normal);
    const xVec2 a = flattened(*vertices[0], normal);
    const xVec2 b = flattened(*vertices[1], normal);
    const xVec2 c = flattened(*vertices[2], normal);
    const int crossings =
        edgePassesRightOf(p, a, b) + edgePassesRightOf(p, b, c) + edgePassesRightOf(p, c, a);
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

#pragma once

/// The triangles that shadows fall on, and what both kinds of shadow ask about them.

#include "platform/kit/collision.h"
#include "render/shadow/xShadow.h"

/// A triangle of the level that a shape touches.
struct xShadowLevelHit {
    xShadowPoly poly;
    float ratio = 0.0f;  ///< For a line, how far along it the triangle lies.
    bool takesShadows = true;
};

using xShadowLevelCB = bool (*)(const xShadowLevelHit& hit, void* data);

/// Visits the current level's triangles that `shape` touches, until `visit` answers false.
void xShadowForLevelTriangles(RpIntersection shape, xShadowLevelCB visit, void* data);

/// Visits what `xShadowForLevelTriangles` visits of a box, in the same order, but only the
/// triangles that take shadows and face up by `minNormalY` or more: the others are passed over
/// before the test against the box, which is the dear part of the search, and the walls about a
/// caster lie in its box as well as the floor.
void xShadowForLevelFloorsInBox(const RwBBox& box, float minNormalY, xShadowLevelCB visit,
                                void* data);

template <class Visitor>
void xShadowForLevelFloorsInBox(const RwBBox& box, float minNormalY, Visitor visit) {
    const xShadowLevelCB call = [](const xShadowLevelHit& hit, void* self) -> bool {
        return (*static_cast<Visitor*>(self))(hit);
    };
    xShadowForLevelFloorsInBox(box, minNormalY, call, &visit);
}

/// Besides the shape, what the triangles that `xShadowForLevelTriangles` visits depend on: the
/// level loaded, and the collision tree's triangle filter.
u32 xShadowLevelVersion();
u32 xShadowLevelFilter();

template <class Visitor>
void xShadowForLevelTriangles(const RpIntersection& shape, Visitor visit) {
    const xShadowLevelCB call = [](const xShadowLevelHit& hit, void* self) -> bool {
        return (*static_cast<Visitor*>(self))(hit);
    };
    xShadowForLevelTriangles(shape, call, &visit);
}

inline xShadowPoly xShadowPolyOf(const RpCollisionTriangle& triangle) {
    return {{*triangle.vertices[0], *triangle.vertices[1], *triangle.vertices[2]}, triangle.normal};
}

/// Seen from above, how far `point` lies outside an edge of an upward-facing triangle, times the
/// edge's length.
constexpr float xShadowOutsideEdge(const xVec3& from, const xVec3& to, const xVec3& point) {
    return (point - from).cross(to - from).y;
}

/// Whether an upward-facing triangle lies straight below or above `point`.
bool xShadowPolyCovers(const xShadowPoly& poly, const xVec3& point);

/// The rise of the triangle's plane for a unit of x and of z, in `x` and `z`.
xVec3 xShadowPolySlope(const xShadowPoly& poly);

/// The height of the triangle's plane at the x and z of `point`.
inline float xShadowPolyHeight(const xShadowPoly& poly, const xVec3& point) {
    return poly.vert[0].y + xShadowPolySlope(poly).dot(point - poly.vert[0]);
}

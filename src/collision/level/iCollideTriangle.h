#pragma once

/// The point of a triangle that is nearest to a sphere's centre.

#include "platform/kit/types.h"

/// Writes the way from the centre to that point, and its length. A point on the rim counts only
/// within `radius` and within the `dist` passed in; otherwise `dist` does not shrink.
void properSphereIsectTri(const xVec3& center, float radius, xVec3& toHit, float& dist,
                          const RpCollisionTriangle& triangle);

/// For a point in the triangle's plane. One on an edge belongs to just one of the two triangles
/// that share it.
bool PointWithinTriangle(const xVec3& point, const xVec3* const (&vertices)[3],
                         const xVec3& normal);

/// On the segment from `a` to `b`.
void FindNearestPointOnLine(xVec3& out, const xVec3& point, const xVec3& a, const xVec3& b);

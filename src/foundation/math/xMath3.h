#pragma once

/// Bounds of shapes and tests between them. Including this brings in all of the 3D math.

#include "foundation/math/shapes.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xQuat.h"
#include "foundation/math/xVec3.h"

/// The faces count as inside.
constexpr bool xPointInBox(const xBox& box, const xVec3& p) {
    return p.x >= box.lower.x && p.x <= box.upper.x && p.y >= box.lower.y && p.y <= box.upper.y &&
           p.z >= box.lower.z && p.z <= box.upper.z;
}

// Bounds. The result comes first and may be the same object as an input.

void iBoxInitBoundVec(xBox& box, const xVec3& point);
void iBoxBoundVec(xBox& out, const xBox& box, const xVec3& point);
void xBoxUnion(xBox& out, const xBox& a, const xBox& b);

/// The world box around a local box that `placement` carries.
void xBoxInitBoundOBB(xBox& out, const xBox& box, const xMat4x3& placement);
void xBoxInitBoundCapsule(xBox& out, const xCapsule& capsule);
void xBoxFromCircle(xBox& out, const xVec3& center, const xVec3& unitNormal, float radius);
void xBoxFromCone(xBox& out, const xVec3& start, const xVec3& unitAxis, float length,
                  float startRadius, float endRadius);

void iSphereInitBoundVec(xSphere& sphere, const xVec3& point);
void iSphereBoundVec(xSphere& out, const xSphere& sphere, const xVec3& point);

// Tests.

/// Penetration is -1 inside and 1 outside.
void iBoxIsectVec(const xBox& box, const xVec3& point, xIsect& isect);
void iCylinderIsectVec(const xCylinder& cylinder, const xVec3& point, xIsect& isect);

/// Writes the offset from the centre to the point, its length, and the penetration.
void iSphereIsectVec(const xSphere& sphere, const xVec3& point, xIsect& isect);

/// Writes the offset from the centre of `a` to that of `b`, its length, penetration and
/// containment.
void iSphereIsectSphere(const xSphere& a, const xSphere& b, xIsect& isect);

/// For a point outside the box: writes the offset from it to the box, its length, and in the flags
/// the region and the nearest kind of feature.
void iBoxVecDist(const xBox& box, const xVec3& point, xIsect& isect);

/// Shapes that are apart along an axis get penetration 1 and nothing else. A centre inside the box
/// gets penetration and containment -1 and its offset from the box's centre. Otherwise the result
/// is that of `iBoxVecDist`, with the true penetration.
void iBoxIsectSphere(const xBox& box, const xSphere& sphere, xIsect& isect);

/// Penetration is -1 for a hit and 1 for a miss. `dist` is the ray's t where it enters the shape,
/// or where it leaves when it starts inside (containment -1). The ray's bounds are filled in where
/// its flags leave them open.
void iBoxIsectRay(const xBox& box, xRay3& ray, xIsect& isect);
void iSphereIsectRay(const xSphere& sphere, xRay3& ray, xIsect& isect);

/// Writes the *squared* distance from the point to the segment a-b, and the point's offset from
/// `b` when it lies beyond that end and from `a` otherwise.
void xLine3VecDist2(const xVec3& a, const xVec3& b, const xVec3& point, xIsect& isect);

#pragma once

/// Tests between simple shapes, and of a sphere against a model's triangles. Shapes that just touch
/// hit. The forms with a contact fill what it requests, with the sphere as the query shape.

#include "collision/shapes/xCollis.h"
#include "foundation/math/xMath3.h"

struct xScene;

void xCollideInit(xScene* scene);
void xCollideFastInit(xScene* scene);

/// `dist` runs from a's centre to b's surface.
bool xSphereHitsSphere(const xSphere& a, const xSphere& b, xCollis& contact);
bool xSphereHitsSphere(const xSphere& a, const xSphere& b);
bool xSphereHitsSphere(const xVec3& centerA, float radiusA, const xVec3& centerB, float radiusB);

/// A sphere whose centre is inside the box is pushed one unit toward the box's middle.
bool xSphereHitsBox(const xSphere& sphere, const xBox& box, xCollis& contact);
bool xBoxHitsSphere(const xBox& box, const xSphere& sphere, xCollis& contact);
bool xBoxHitsSphere(const xBox& box, const xSphere& sphere);

/// The matrix may carry a different scale on each axis.
bool xSphereHitsOBB_nu(const xSphere& sphere, const xBox& box, const xMat4x3& mat,
                       xCollis& contact);

/// Coarse: these take the sphere as a cube, whose size is in the units of the box.
bool xSphereHitsBox(const xSphere& sphere, const xBox& box);
bool xSphereHitsBox(const xVec3& center, float radius, const xBox& box);
bool xSphereHitsOBB(const xSphere& sphere, const xBox& box, const xMat4x3& mat);
bool xSphereHitsOBB(const xVec3& center, float radius, const xBox& box, const xMat4x3& mat);

/// Writes only the hit bit.
bool xBoxHitsObb(const xBox& box, const xBox& oriented, const xMat4x3& mat, xCollis& contact);
bool xBoxHitsObb(const xBox& box, const xBox& oriented, const xMat4x3& mat);

/// For boxes centred on their matrices' positions, in matrices free of scale.
bool xOBBHitsOBB(const xBox& a, const xMat4x3& matA, const xBox& b, const xMat4x3& matB);

/// A capsule that lies wholly inside the sphere is a miss.
bool xSphereHitsCapsule(const xVec3& center, float radius, const xVec3& a, const xVec3& b,
                        float capsuleRadius);

/// The cylinder hangs down from `top`.
bool xSphereHitsVCylinder(const xVec3& center, float radius, const xVec3& top, float cylinderRadius,
                          float height);

/// The disc lies flat.
bool xSphereHitsVCircle(const xVec3& center, float radius, const xVec3& discCenter,
                        float discRadius);

/// For a ray of unit direction. A ray that starts inside hits.
bool xRayHitsSphereFast(const xRay3& ray, const xSphere& sphere);
bool xRayHitsBoxFast(const xRay3& ray, const xBox& box);

/// The nearest of the model's triangles that the sphere touches.
bool xSphereHitsModel(const xSphere& sphere, const xModelInstance* model, xCollis& contact);

/// Records where the line through `point` along `dir`, both in model space, meets the triangle
/// that `tri` names.
void xCollideCalcTri(xCollis::tri_data& tri, const xModelInstance& model, const xVec3& point,
                     const xVec3& dir);

/// Where that point is now, in world space.
xVec3 xCollisTriHit(const xCollis::tri_data& tri, const xModelInstance& model);

/// Debug drawing, which this build leaves out.
inline void render_tri(const xCollis::tri_data&, const xModelInstance&) {}

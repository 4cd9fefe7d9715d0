#pragma once

#include "collision/shapes/xQuickCull.h"

struct xCollis;

enum xBoundKind : u8 {
    XBOUND_NONE = 0,
    XBOUND_SPHERE = 1,
    XBOUND_BOX = 2,
    XBOUND_OBB = 4,
};

/// The one simple shape that stands for an entity or a volume in all coarse collision work.
struct xBound {
    xQCData cull;  ///< Refreshed by xBoundUpdate.
    xBoundKind kind = XBOUND_NONE;
    xSphere sphere;                ///< Boxes keep their centre here too, but have no radius.
    xBox box;                      ///< In world space, or for an oriented box in that of `mat`.
    const xMat4x3* mat = nullptr;  ///< The frame of an oriented box. It may carry scale.

    /// In world space, whatever the kind.
    xVec3& center() { return sphere.center; }
    const xVec3& center() const { return sphere.center; }
};

inline xVec3& xBoundCenter(xBound& bound) {
    return bound.center();
}

inline const xVec3& xBoundCenter(const xBound& bound) {
    return bound.center();
}

/// Brings a box's centre and the quick-cull code in line with the shape.
void xBoundUpdate(xBound& bound);

/// Enclosing shapes. A bound without a shape leaves `out` as it is.
void xBoundGetBox(xBox& out, const xBound& bound);
void xBoundGetSphere(xSphere& out, const xBound& bound);

/// Needs both quick-cull codes. Only a sphere against anything, and a box against a sphere or an
/// oriented box, are tested; every other pair is a miss.
bool xBoundHitsBound(const xBound& a, const xBound& b, xCollis& contact);
bool xBoundHitsBound(const xBound& a, const xBound& b);

/// Writes only the hit bit and, on a hit, the distance along the ray.
bool xRayHitsBound(const xRay3& ray, const xBound& bound, xCollis& contact);

bool xSphereHitsBound(const xSphere& sphere, const xBound& bound, xCollis& contact);

/// Coarser than the form with a contact: it takes the sphere as a cube against boxes.
bool xSphereHitsBound(const xSphere& sphere, const xBound& bound);

/// Writes only the hit bit.
bool xVecHitsBound(const xVec3& point, const xBound& bound, xCollis& contact);
bool xVecHitsBound(const xVec3& point, const xBound& bound);

bool xBoundSphereHitsOBB(const xSphere& sphere, const xBox& box, const xMat4x3& mat,
                         xCollis& contact);
void xBoundOBBIsectRay(const xBox& box, const xMat4x3& mat, const xRay3& ray, xIsect& isect);

/// Debug drawing, which this build leaves out.
void xBoundDraw(const xBound& bound);

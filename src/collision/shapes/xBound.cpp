/*
 * Answers coarse collision questions about a bound by picking a routine for its kind: enclosing
 * shapes, overlaps, rays and points. xBoundUpdate has to run after a shape or its matrix changes,
 * since other functions here read the stored centre and quick-cull code. The test of two bounds
 * compares those codes first and goes on to the shapes only if they meet. A bound without a shape
 * gives a miss or leaves the output alone.
 */
#include "collision/shapes/xBound.h"

#include "collision/shapes/OrientedBox.h"
#include "collision/shapes/xCollide.h"
#include "render/camera/xDraw.h"

namespace {

// Half the diagonal of the box in world space. The axis lengths bring in the matrix's scale: half
// extents of 1 at a scale of 2 give the root of 12, about 3.46.
float orientedBoxRadius(const xBox& box, const xMat4x3& mat) {
    const xVec3 half = box.halfExtents();
    return xsqrt(SQ(half.x) * mat.right.length2() + SQ(half.y) * mat.up.length2() +
                 SQ(half.z) * mat.at.length2());
}

// A penned of exactly 0 still counts as a hit.
bool touches(const xIsect& isect) {
    return isect.penned <= 0.0f;
}

}  // namespace

void xBoundUpdate(xBound& bound) {
    if (bound.kind == XBOUND_BOX) {
        bound.center() = bound.box.center();
    } else if (bound.kind == XBOUND_OBB) {
        bound.center() = xMat4x3Toworld(*bound.mat, bound.box.center());
    }
    // Comes last, so that the code is made from the centre set above.
    xQuickCullForBound(bound.cull, bound);
}

void xBoundGetBox(xBox& out, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            out = grownBox({bound.center(), bound.center()}, bound.sphere.r);
            break;
        case XBOUND_BOX:
            out = bound.box;
            break;
        case XBOUND_OBB:
            xBoxInitBoundOBB(out, bound.box, *bound.mat);
            break;
        case XBOUND_NONE:
            break;
    }
}

void xBoundGetSphere(xSphere& out, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            out = bound.sphere;
            break;
        case XBOUND_BOX:
            // Reaches from the stored centre to a corner, so a stale centre gives a wrong radius
            // too.
            out = {bound.center(), xVec3Dist(bound.box.upper, bound.center())};
            break;
        case XBOUND_OBB:
            out = {bound.center(), orientedBoxRadius(bound.box, *bound.mat)};
            break;
        case XBOUND_NONE:
            break;
    }
}

bool xBoundHitsBound(const xBound& a, const xBound& b, xCollis& contact) {
    // A stale code can hide a real overlap here, as the shapes are not looked at after this.
    if (!xQuickCullIsects(a.cull, b.cull)) {
        return contact.setHit(false);
    }
    if (a.kind == XBOUND_SPHERE) {
        return xSphereHitsBound(a.sphere, b, contact);
    }
    if (a.kind == XBOUND_BOX && b.kind == XBOUND_SPHERE) {
        return xBoxHitsSphere(a.box, b.sphere, contact);
    }
    if (a.kind == XBOUND_BOX && b.kind == XBOUND_OBB) {
        return xBoxHitsObb(a.box, b.box, *b.mat, contact);
    }
    // The order of the arguments counts: a sphere as `a` is tested against an oriented box, but
    // the same two the other way round end here.
    return contact.setHit(false);
}

bool xBoundHitsBound(const xBound& a, const xBound& b) {
    xCollis contact;
    return xBoundHitsBound(a, b, contact);
}

bool xRayHitsBound(const xRay3& ray, const xBound& bound, xCollis& contact) {
    // The sphere and box tests get a copy, so the caller's ray stays as it was.
    xRay3 bounded = ray;
    xIsect isect;
    switch (bound.kind) {
        case XBOUND_SPHERE:
            iSphereIsectRay(bound.sphere, bounded, isect);
            break;
        case XBOUND_BOX:
            iBoxIsectRay(bound.box, bounded, isect);
            break;
        case XBOUND_OBB:
            xBoundOBBIsectRay(bound.box, *bound.mat, ray, isect);
            break;
        case XBOUND_NONE:
            return contact.setHit(false);
    }
    if (touches(isect)) {
        contact.dist = isect.dist;
    }
    return contact.setHit(touches(isect));
}

bool xSphereHitsBound(const xSphere& sphere, const xBound& bound, xCollis& contact) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xSphereHitsSphere(sphere, bound.sphere, contact);
        case XBOUND_BOX:
            return xSphereHitsBox(sphere, bound.box, contact);
        case XBOUND_OBB:
            return xBoundSphereHitsOBB(sphere, bound.box, *bound.mat, contact);
        case XBOUND_NONE:
            break;
    }
    return contact.setHit(false);
}

bool xSphereHitsBound(const xSphere& sphere, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xSphereHitsSphere(sphere, bound.sphere);
        case XBOUND_BOX:
            return xSphereHitsBox(sphere, bound.box);
        case XBOUND_OBB:
            return xSphereHitsOBB(sphere, bound.box, *bound.mat);
        case XBOUND_NONE:
            break;
    }
    return false;
}

bool xVecHitsBound(const xVec3& point, const xBound& bound, xCollis& contact) {
    return contact.setHit(xVecHitsBound(point, bound));
}

bool xVecHitsBound(const xVec3& point, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xVec3Dist(point, bound.center()) <= bound.sphere.r;
        case XBOUND_BOX:
            return xPointInBox(bound.box, point);
        case XBOUND_OBB:
            // The point goes into the frame of the box, where the sides lie along the axes.
            return xPointInBox(bound.box, xMat4x3Tolocal(*bound.mat, point));
        case XBOUND_NONE:
            break;
    }
    return false;
}

bool xBoundSphereHitsOBB(const xSphere& sphere, const xBox& box, const xMat4x3& mat,
                         xCollis& contact) {
    return xSphereHitsOBB_nu(sphere, box, mat, contact);
}

void xBoundOBBIsectRay(const xBox& box, const xMat4x3& mat, const xRay3& ray, xIsect& isect) {
    const OrientedBox oriented(box, mat);
    // OrientedBox takes the scale out of the axes, so the ray keeps its length and isect.dist fits
    // the world as it does for the other kinds.
    xRay3 local = oriented.toLocal(ray);
    iBoxIsectRay(oriented.box, local, isect);
}

void xBoundDraw(const xBound& bound) {
    constexpr u32 sphereSegments = 12;
    switch (bound.kind) {
        case XBOUND_SPHERE:
            xDrawSphere2(bound.sphere, sphereSegments);
            break;
        case XBOUND_BOX:
            xDrawBox(bound.box);
            break;
        case XBOUND_OBB:
            xDrawOBB(bound.box, *bound.mat);
            break;
        case XBOUND_NONE:
            break;
    }
}

/*
 * Tests spheres against spheres, boxes, capsules, upright cylinders and flat discs, and rays
 * against spheres and boxes. The forms with a contact settle hit or miss first. On a miss they
 * return at once, so the distance and vectors in the record keep their old values. On a hit they
 * set the distance and pass a centre-to-surface vector to recordContact, which derives the
 * requested vectors from it. The test against a scaled, oriented box runs in the box's own space
 * and turns the vectors back afterwards.
 */
#include "collision/shapes/xCollide.h"

#include "collision/level/iCollide.h"
#include "collision/shapes/OrientedBox.h"

namespace {

/// Fills the vectors that the contact asks for, and marks it as hit.
bool recordContact(xCollis& contact, const xVec3& toHit, const xVec3& depenetration) {
    if (contact.flags.has(XCOLLIS_TOHIT)) {
        contact.to_hit = toHit;
    }
    if (contact.flags.has(XCOLLIS_DEPEN)) {
        contact.depenetration = depenetration;
    }
    // The normal is the heading reversed, so a request for the normal alone must fill the heading
    // too.
    if (contact.flags.hasAny(XCOLLIS_HEADING | XCOLLIS_NORMAL)) {
        contact.heading = xVec3Normalized(toHit);
    }
    if (contact.flags.has(XCOLLIS_NORMAL)) {
        contact.normal = -contact.heading;
    }
    return contact.setHit(true);
}

void rotateVectors(xCollis& contact, const xMat3x3& rotation) {
    const auto rotate = [&](Flags<xCollisFlag> requests, xVec3& vector) {
        if (contact.flags.hasAny(requests)) {
            vector = xMat3x3RMulVec(rotation, vector);
        }
    };
    rotate(XCOLLIS_NORMAL, contact.normal);
    rotate(XCOLLIS_TOHIT, contact.to_hit);
    rotate(XCOLLIS_DEPEN, contact.depenetration);
    rotate(XCOLLIS_HEADING | XCOLLIS_NORMAL, contact.heading);
}

/// Whether the slice of a sphere `offset` above or below its centre reaches an upright axis's disc.
bool sliceReachesDisc(const xVec3& center, float radius, float offset, const xVec3& discCenter,
                      float discRadius) {
    if (std::fabs(offset) > radius) {
        return false;
    }
    // The check above keeps the root's argument from going negative. A sphere of radius 5 cut 3
    // from its centre leaves a slice of radius 4, which reaches a disc of radius 2 from up to 6
    // away horizontally.
    const float sliceRadius = xsqrt(SQ(radius) - SQ(offset));
    return (discCenter - center).horizontal().length2() <= SQ(sliceRadius + discRadius);
}

}  // namespace

void xCollideInit(xScene* scene) {
    iCollideInit(scene);
}

void xCollideFastInit(xScene* scene) {
    iCollideFastInit(scene);
}

bool xSphereHitsSphere(const xSphere& a, const xSphere& b, xCollis& contact) {
    const xVec3 apart = a.center - b.center;
    const float distance = xVec3Length(apart);
    const float gap = distance - a.r - b.r;
    if (gap > 0.0f) {
        return contact.setHit(false);
    }
    if (distance <= b.r) {
        contact.flags.set(XCOLLIS_INSIDE);
    }
    // Equals distance - b.r, negative when a's centre is inside b. With centres 5 apart and radii
    // 3 and 4, gap is -2 and dist is 1: to_hit is 1 long toward b, and the push is 2 long away
    // from it. Coinciding centres give zero vectors.
    contact.dist = a.r + gap;

    const xVec3 toHit = apart * divideOr(-contact.dist, distance, 0.0f);
    if (contact.flags.hasAny(XCOLLIS_HEADING | XCOLLIS_NORMAL)) {
        contact.to_hit = toHit;
    }
    return recordContact(contact, toHit, apart * divideOr(-gap, distance, 0.0f));
}

bool xSphereHitsSphere(const xSphere& a, const xSphere& b) {
    return xSphereHitsSphere(a.center, a.r, b.center, b.r);
}

bool xSphereHitsSphere(const xVec3& centerA, float radiusA, const xVec3& centerB, float radiusB) {
    return xVec3Dist2(centerA, centerB) <= SQ(radiusA + radiusB);
}

bool xSphereHitsBox(const xSphere& sphere, const xBox& box, xCollis& contact) {
    xIsect isect;
    iBoxIsectSphere(box, sphere, isect);
    if (isect.penned > 0.0f) {
        return contact.setHit(false);
    }
    if (isect.contained <= 0.0f) {
        contact.flags.set(XCOLLIS_INSIDE);
    }
    contact.dist = isect.dist;
    // Past the miss check penned is zero or negative, so with a positive dist the push runs
    // against norm.
    return recordContact(contact, isect.norm,
                         isect.norm * divideOr(isect.penned, isect.dist, 0.0f));
}

bool xBoxHitsSphere(const xBox& box, const xSphere& sphere, xCollis& contact) {
    return xSphereHitsBox(sphere, box, contact);
}

bool xBoxHitsSphere(const xBox& box, const xSphere& sphere) {
    // A fresh record requests nothing, so just the answer matters. This order of arguments gets
    // the full test, while xSphereHitsBox without a contact uses the coarse one.
    xCollis contact;
    return xSphereHitsBox(sphere, box, contact);
}

bool xSphereHitsOBB_nu(const xSphere& sphere, const xBox& box, const xMat4x3& mat,
                       xCollis& contact) {
    const OrientedBox oriented(box, mat);
    // The radius goes in unchanged, so the local space has to keep world lengths. The vectors are
    // turned only after a hit, since a miss leaves older ones in the record.
    if (xSphereHitsBox({oriented.toLocal(sphere.center), sphere.r}, oriented.box, contact)) {
        rotateVectors(contact, oriented.frame);
    }
    return contact.hit();
}

bool xSphereHitsBox(const xSphere& sphere, const xBox& box) {
    return xSphereHitsBox(sphere.center, sphere.r, box);
}

bool xSphereHitsBox(const xVec3& center, float radius, const xBox& box) {
    // Near corners this reports more than a true sphere would: with radius 1, a centre 0.9 beyond
    // a corner on each axis hits, though it is about 1.56 away.
    return xPointInBox(grownBox(box, radius), center);
}

bool xSphereHitsOBB(const xSphere& sphere, const xBox& box, const xMat4x3& mat) {
    return xSphereHitsOBB(sphere.center, sphere.r, box, mat);
}

bool xSphereHitsOBB(const xVec3& center, float radius, const xBox& box, const xMat4x3& mat) {
    return xSphereHitsBox(xMat4x3Tolocal(mat, center), radius, box);
}

bool xSphereHitsCapsule(const xVec3& center, float radius, const xVec3& a, const xVec3& b,
                        float capsuleRadius) {
    const xVec3 axis = b - a;
    const xVec3 offset = a - center;
    float enter = 0.0f;
    float leave = 0.0f;
    // Solves for the points a + t * axis that lie at the summed radii from the centre. For a
    // segment from -5 to 5 through the centre and summed radii of 3, t is 0.2 and 0.8, a hit. With
    // 6 they are -0.1 and 1.1, both off the segment.
    const s32 roots =
        xMathSolveQuadratic(axis.length2(), 2.0f * axis.dot(offset),
                            offset.length2() - SQ(radius + capsuleRadius), enter, leave);
    const auto onSegment = [](float t) { return t >= 0.0f && t <= 1.0f; };
    return (roots >= 1 && onSegment(enter)) || (roots == 2 && onSegment(leave));
}

bool xSphereHitsVCylinder(const xVec3& center, float radius, const xVec3& top, float cylinderRadius,
                          float height) {
    const float depth = top.y - center.y;
    // Zero while the centre is level with the cylinder, otherwise the signed height to the nearer
    // end. With height 10, a centre 2 above the top gives -2, and one 13 below it gives 3.
    const float beyondEnds = depth - range_limit(depth, 0.0f, height);
    return sliceReachesDisc(center, radius, beyondEnds, top, cylinderRadius);
}

bool xSphereHitsVCircle(const xVec3& center, float radius, const xVec3& discCenter,
                        float discRadius) {
    return sliceReachesDisc(center, radius, discCenter.y - center.y, discCenter, discRadius);
}

bool xRayHitsSphereFast(const xRay3& ray, const xSphere& sphere) {
    const xVec3 offset = ray.origin - sphere.center;
    const float tangentLength2 = offset.length2() - SQ(sphere.r);
    if (tangentLength2 <= 0.0f) {
        return true;
    }
    // Same as asking whether the origin is farther from the centre than r + maxT, without a root.
    // For r = 3 and maxT = 4 the limit is 40, which is 7 squared less 3 squared.
    if (ray.flags.has(RayFlag::HasMax) &&
        tangentLength2 > ray.maxT * (2.0f * sphere.r + ray.maxT)) {
        return false;
    }
    // Negative when the ray heads toward the centre. The last comparison then says that the line
    // passes within the radius of it.
    const float retreat = offset.dot(ray.dir);
    return retreat < 0.0f && tangentLength2 <= SQ(retreat);
}

bool xRayHitsBoxFast(const xRay3& ray, const xBox& box) {
    xRay3 bounded = ray;
    xIsect isect;
    iBoxIsectRay(box, bounded, isect);
    return isect.penned <= 0.0f || isect.contained <= 0.0f;
}

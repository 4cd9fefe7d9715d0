/*
 * Encloses points and shapes in boxes and spheres, and tests points, spheres, rays and segments
 * against shapes. Box bounds are put together by `xBoxUnion`, which builds its result before
 * writing it. Tests answer through the caller's `xIsect` and write just the fields they have a
 * result for, so other fields keep their earlier values. Both ray tests fill in the ray's open
 * bounds, reduce the shape to a stretch of t, and let `reportSpan` compare that stretch with the
 * bounds. `iBoxIsectSphere` rules out separated axes before it relies on `iBoxVecDist`.
 */
#include "foundation/math/xMath3.h"

#include <algorithm>

namespace {

// Verdicts for tests that measure no depth. Their signs agree with the sphere tests that do
// measure one: negative is inside, positive is outside.
constexpr float inside = -1.0f;
constexpr float outside = 1.0f;

/// Where a coordinate lies along one axis of a box.
enum class Side : u32 { Below, Within, Above };

/// How an interval lies along one axis of a box.
enum class Overlap : u32 { Covers, CrossesLower, Below, Within, CrossesUpper, Above };

/// The stretch of an endless line that lies in a shape.
struct LineSpan {
    // The span starts as the whole line, so clipping by a plane can only shrink it.
    float entry = -hugeFloat;
    float exit = hugeFloat;
};

xBox boxAround(const xVec3& center, const xVec3& halfExtents) {
    return {.upper = center + halfExtents, .lower = center - halfExtents};
}

// The two separated cases go first, so the later lines can assume contact. Touching counts as
// contact: an interval 0..1 against a box side 1..2 gives `CrossesLower`, not `Below`.
Overlap overlapOf(float from, float to, float lower, float upper) {
    if (to < lower) {
        return Overlap::Below;
    }
    if (from > upper) {
        return Overlap::Above;
    }
    if (from < lower) {
        return to > upper ? Overlap::Covers : Overlap::CrossesLower;
    }
    return to > upper ? Overlap::CrossesUpper : Overlap::Within;
}

// The default range 0..1 runs from the origin to origin + dir. The bounds are written into the
// caller's ray, but its flags stay as they were.
void fillOpenBounds(xRay3& ray) {
    if (!ray.flags.has(RayFlag::HasMin)) {
        ray.minT = 0.0f;
    }
    if (!ray.flags.has(RayFlag::HasMax)) {
        ray.maxT = 1.0f;
    }
}

/// Keeps of the span what satisfies t * speed >= distance, and says whether any is left.
bool ClipPlane(float speed, float distance, LineSpan& span) {
    // Dividing by a negative speed turns the inequality round, so that plane limits the exit
    // instead of the entry.
    if (speed > 0.0f) {
        span.entry = std::max(span.entry, distance / speed);
    } else if (speed < 0.0f) {
        span.exit = std::min(span.exit, distance / speed);
    } else {
        // The line runs parallel to the plane: t has no influence, and the line satisfies the
        // condition everywhere or nowhere.
        return distance <= 0.0f;
    }
    return span.entry <= span.exit;
}

/// The box is centred on 0.
bool ClipBox(const xVec3& halfExtents, const xVec3& origin, const xVec3& dir, LineSpan& span) {
    // Each axis gives two planes, with the upper one negated to fit the form t * speed >=
    // distance. With half extent 1, origin -3 and dir 2, the lower plane gives t >= 2 / 2 = 1 and
    // the upper gives t <= -4 / -2 = 2.
    for (int axis = 0; axis < 3; ++axis) {
        if (!ClipPlane(dir[axis], -origin[axis] - halfExtents[axis], span) ||
            !ClipPlane(-dir[axis], origin[axis] - halfExtents[axis], span)) {
            return false;
        }
    }
    return true;
}

void reportMiss(xIsect& isect) {
    isect.penned = outside;
    isect.contained = outside;
}

void reportSpan(const LineSpan& span, const xRay3& ray, xIsect& isect) {
    // The shape begins before the ray does, so the ray either starts inside it or has already
    // passed it, which the exit decides. The exit is not compared with `maxT`: a ray that ends
    // within the shape is still a hit, with `dist` beyond its end.
    if (span.entry < ray.minT) {
        isect.dist = span.exit;
        isect.penned = span.exit < ray.minT ? outside : inside;
        isect.contained = isect.penned;
    } else {
        isect.dist = span.entry;
        // A shape entered after `maxT` is a miss, though `dist` still holds the entry.
        isect.penned = span.entry <= ray.maxT ? inside : outside;
        isect.contained = outside;
    }
}

}  // namespace

void iBoxInitBoundVec(xBox& box, const xVec3& point) {
    box = {point, point};
}

void iBoxBoundVec(xBox& out, const xBox& box, const xVec3& point) {
    xBoxUnion(out, box, {point, point});
}

void xBoxUnion(xBox& out, const xBox& a, const xBox& b) {
    out = {.upper = xVec3Max(a.upper, b.upper), .lower = xVec3Min(a.lower, b.lower)};
}

void xBoxInitBoundOBB(xBox& out, const xBox& box, const xMat4x3& placement) {
    const xVec3 half = box.halfExtents();
    // Along a world axis the corners reach as far as the absolute row components, weighted by the
    // half extents, add up to. A square with half extents 1 turned by 45 degrees reaches 0.707 +
    // 0.707 = 1.414.
    const xVec3 reach = placement.right.get_abs() * half.x + placement.up.get_abs() * half.y +
                        placement.at.get_abs() * half.z;
    out = boxAround(xMat4x3Toworld(placement, box.center()), reach);
}

void xBoxInitBoundCapsule(xBox& out, const xCapsule& capsule) {
    const xVec3 reach = xVec3::create(capsule.r);
    xBoxUnion(out, boxAround(capsule.start, reach), boxAround(capsule.end, reach));
}

void xBoxFromCircle(xBox& out, const xVec3& center, const xVec3& unitNormal, float radius) {
    // Along an axis where the unit normal has component n, a circle reaches radius * sqrt(1 - n *
    // n). A normal of (0.6, 0.8, 0) with radius 5 gives a reach of (4, 3, 5). A normal longer than
    // 1 could put a negative number under the root.
    const xVec3 across = g_Onez - unitNormal * unitNormal;
    out = boxAround(center, xVec3{xsqrt(across.x), xsqrt(across.y), xsqrt(across.z)} * radius);
}

void xBoxFromCone(xBox& out, const xVec3& start, const xVec3& unitAxis, float length,
                  float startRadius, float endRadius) {
    // The side of the cone runs straight between its end circles, so a box that holds both circles
    // holds the cone too.
    xBox startCap;
    xBox endCap;
    xBoxFromCircle(startCap, start, unitAxis, startRadius);
    xBoxFromCircle(endCap, start + unitAxis * length, unitAxis, endRadius);
    xBoxUnion(out, startCap, endCap);
}

void iSphereInitBoundVec(xSphere& sphere, const xVec3& point) {
    // A tiny radius instead of 0 starts the sphere; `iSphereBoundVec` then grows it point by
    // point.
    sphere = {point, 0.00001f};
}

void iSphereBoundVec(xSphere& out, const xSphere& sphere, const xVec3& point) {
    xIsect reach;
    iSphereIsectVec(sphere, point, reach);
    if (reach.penned <= 0.0f) {
        out = sphere;
        return;
    }
    // The new sphere spans from the old far side to the point, so the centre moves by half the
    // gap. Radius 1 and a point at distance 3 give a gap of 2, a move of 1 and a radius of 2.
    const xVec3 move = reach.norm * divideOr(0.5f * reach.penned, reach.dist, 0.0f);
    out = {sphere.center + move, 0.5f * (reach.dist + sphere.r)};
}

void iBoxIsectVec(const xBox& box, const xVec3& point, xIsect& isect) {
    isect.penned = xPointInBox(box, point) ? inside : outside;
}

void iCylinderIsectVec(const xCylinder& cylinder, const xVec3& point, xIsect& isect) {
    const xVec3& center = cylinder.center;
    // `h` is measured from the centre both up and down, so the full height is 2 * h.
    const bool level = point.y >= center.y - cylinder.h && point.y <= center.y + cylinder.h;
    const bool near = xVec3Length((point - center).horizontal()) <= cylinder.r;
    isect.penned = level && near ? inside : outside;
}

void iSphereIsectVec(const xSphere& sphere, const xVec3& point, xIsect& isect) {
    isect.norm = point - sphere.center;
    isect.dist = xVec3Length(isect.norm);
    isect.penned = isect.dist - sphere.r;
}

void iSphereIsectSphere(const xSphere& a, const xSphere& b, xIsect& isect) {
    isect.norm = b.center - a.center;
    isect.dist = xVec3Length(isect.norm);
    // Penetration is negative when the spheres overlap, containment when the centre of `b` lies
    // within `a`. Radii 3 and 1 at distance 3.5 give -0.5 and 0.5.
    isect.penned = isect.dist - b.r - a.r;
    isect.contained = isect.dist - a.r;
}

void iBoxVecDist(const xBox& box, const xVec3& point, xIsect& isect) {
    constexpr IsectFlag nearestFeature[] = {IsectFlag::Face, IsectFlag::Edge, IsectFlag::Corner};
    xVec3 offset;
    u32 region = 0;
    int axesOutside = 0;
    for (int axis = 0; axis < 3; ++axis) {
        Side side = Side::Within;
        if (point[axis] < box.lower[axis]) {
            side = Side::Below;
            offset[axis] = box.lower[axis] - point[axis];
        } else if (point[axis] > box.upper[axis]) {
            side = Side::Above;
            offset[axis] = box.upper[axis] - point[axis];
        }
        // The sides form a base 3 number with x as the highest digit. Below in x, within in y and
        // above in z give 0 * 9 + 1 * 3 + 2 = 5.
        region = 3 * region + static_cast<u32>(side);
        axesOutside += side != Side::Within;
    }

    if (axesOutside > 0) {
        // Just the region field is replaced, so bits that the caller stored elsewhere in the flags
        // survive.
        const u32 otherBits = isect.flags.raw() & ~xIsect::regionMask;
        isect.flags = Flags<IsectFlag>::fromRaw(otherBits | region << xIsect::regionShift);
        // Outside along one axis the nearest feature is a face, along two an edge, along three a
        // corner.
        isect.flags.set(nearestFeature[axesOutside - 1]);
        isect.norm = offset;
    }
    isect.dist = xVec3Length(isect.norm);
}

void iBoxIsectSphere(const xBox& box, const xSphere& sphere, xIsect& isect) {
    constexpr int bitsPerAxis = 4;
    u32 overlaps = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float center = sphere.center[axis];
        const Overlap overlap =
            overlapOf(center - sphere.r, center + sphere.r, box.lower[axis], box.upper[axis]);
        if (overlap == Overlap::Below || overlap == Overlap::Above) {
            isect.penned = outside;
            return;
        }
        // Each axis gets four bits, x lowest. Within in x, crossing the lower side in y and
        // covering in z give 3 + (1 << 4) + 0 = 19.
        overlaps |= static_cast<u32>(overlap) << (bitsPerAxis * axis);
    }

    if (xPointInBox(box, sphere.center)) {
        isect.norm = sphere.center - box.center();
        isect.dist = xVec3Length(isect.norm);
        isect.penned = inside;
        isect.contained = inside;
        return;
    }
    // This must come before `iBoxVecDist`, which adds the region to these bits. Afterwards it
    // would wipe the region out.
    isect.flags = Flags<IsectFlag>::fromRaw(overlaps);
    iBoxVecDist(box, sphere.center, isect);
    // This can still be positive: overlap along all three axes does not rule out a gap at an edge
    // or corner. Offsets of 0.8 and 0.8 with radius 1 leave about 0.13.
    isect.penned = isect.dist - sphere.r;
    isect.contained = outside;
}

void iBoxIsectRay(const xBox& box, xRay3& ray, xIsect& isect) {
    fillOpenBounds(ray);
    LineSpan span;
    if (ClipBox(box.halfExtents(), ray.origin - box.center(), ray.dir, span)) {
        reportSpan(span, ray, isect);
    } else {
        reportMiss(isect);
    }
}

void iSphereIsectRay(const xSphere& sphere, xRay3& ray, xIsect& isect) {
    fillOpenBounds(ray);
    const xVec3 offset = ray.origin - sphere.center;
    // Written for a miss as well: the offset from the centre to the ray's origin.
    isect.norm = offset;

    LineSpan span;
    // The roots are the t where |offset + t * dir| equals the radius. Radius 1, offset -3 and dir
    // 2 along one axis give 4t^2 - 12t + 8 = 0, so t is 1 and 2.
    const s32 roots = xMathSolveQuadratic(ray.dir.length2(), 2.0f * offset.dot(ray.dir),
                                          offset.length2() - SQ(sphere.r), span.entry, span.exit);
    if (roots == 0) {
        reportMiss(isect);
        return;
    }
    if (roots == 1) {
        // A ray that just touches the sphere has a span of a single point.
        span.exit = span.entry;
    }
    reportSpan(span, ray, isect);
}

void xLine3VecDist2(const xVec3& a, const xVec3& b, const xVec3& point, xIsect& isect) {
    const xVec3 segment = b - a;
    // This is the projection times the segment's length, hence the comparison with the squared
    // length below. A segment of length 0 gives 0 and counts as before the start, which keeps it
    // away from the division.
    const float along = segment.dot(point - a);
    const bool beforeStart = along <= 0.0f;
    const bool beyondEnd = !beforeStart && along >= segment.length2();

    isect.norm = point - (beyondEnd ? b : a);
    isect.dist = isect.norm.length2();
    if (!beforeStart && !beyondEnd) {
        // Pythagoras removes the part along the segment. From (0, 0, 0) to (4, 0, 0), the point
        // (2, 3, 0) gives 13 - 64 / 16 = 9. `norm` stays the offset from `a`, not the
        // perpendicular.
        isect.dist -= SQ(along) / segment.length2();
    }
}

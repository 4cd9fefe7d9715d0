/// The sweep against simple shapes. In the sweep's frame the centre is at (0, 0, t) after moving t.

#include "collision/shapes/xSweptSphere.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

constexpr float shortestSweep = 0.0001f;
// Shared by the triangle containment test, the box entry test and the shortest direction that
// xMat3x3LookVec3 accepts, so a change here moves all three.
constexpr float tolerance = 0.00001f;

/// A plane whose normal has less of z than this runs along the sweep, and is met at its rim.
constexpr float leastFacing = 0.001f;

using Triangle = std::array<xVec3, 3>;

xVec3 centerAt(float t) {
    return {0.0f, 0.0f, t};
}

/// The square of the distance from the sweep's axis.
float offAxis2(const xVec3& point) {
    return SQ(point.x) + SQ(point.y);
}

/// What the sphere has sunk into by less than its radius at the start still counts.
bool isEarlier(const xSweptSphere& sweep, float t) {
    // Strictly earlier, so of two contacts at the same distance the one tested first stays. With
    // radius 2 and best_dist 10, t must lie between -2 and 10, both ends excluded.
    return t < sweep.best_dist && t > -sweep.sweep_radius;
}

// Checks nothing itself: callers must have put t through isEarlier first, or best_dist could grow.
// The point and normal are in the sweep's frame.
bool takeContact(xSweptSphere& sweep, float t, const xVec3& point, const xVec3& normal) {
    sweep.best_dist = t;
    sweep.local_contact = point;
    sweep.local_normal = normal;
    return true;
}

/// When the centre first comes within `reach` of the point, if that is an earlier contact.
std::optional<float> earlierApproach(const xSweptSphere& sweep, const xVec3& point, float reach) {
    // With reach 5 and the point (3, 0, 10), this is 25 - 9 = 16, so t = 10 - 4 = 6, and from (0,
    // 0, 6) the point is exactly 5 away.
    const float halfChord2 = SQ(reach) - offAxis2(point);
    // A path that only grazes the reach counts as a miss, and the square root below never sees a
    // negative number.
    if (halfChord2 <= 0.0f) {
        return std::nullopt;
    }
    const float t = point.z - std::sqrt(halfChord2);
    return isEarlier(sweep, t) ? std::optional(t) : std::nullopt;
}

bool hitCorner(xSweptSphere& sweep, const xVec3& corner, const xVec3& normal) {
    const auto t = earlierApproach(sweep, corner, sweep.sweep_radius);
    return t && takeContact(sweep, *t, corner, normal);
}

/// An edge, and the corner that it starts at.
bool hitEdge(xSweptSphere& sweep, const xVec3& from, const xVec3& edge, const xVec3& normal) {
    const float across2 = offAxis2(edge);
    // Seen along the sweep the edge is almost a dot, and the division below would blow up. Its
    // start corner stands in for it.
    if (across2 < 0.001f) {
        return hitCorner(sweep, from, normal);
    }
    // The squared distance between the axis and the edge's endless line, both seen along the
    // sweep. From (3, -4, 10) with edge (0, 8, 0) it is 24 * 24 / 64 = 9.
    const float lineDistance2 = SQ(from.y * edge.x - from.x * edge.y) / across2;
    const float overlap2 = SQ(sweep.sweep_radius) - lineDistance2;
    // No corner can be closer to the axis than the line it lies on, so the corner test can be
    // skipped as well.
    if (overlap2 <= 0.0f) {
        return false;
    }
    // Square to the edge, and as nearly along the sweep as that allows.
    const xVec3 approach = xVec3{-edge.x * edge.z, -edge.y * edge.z, across2}.normal();
    if (approach.z < 0.000001f) {
        return hitCorner(sweep, from, normal);
    }
    // At first touch the line is still sqrt(overlap2) ahead of the centre, measured along
    // `approach`. In the example above with radius 5, overlap2 is 16 and t = 10 - 4 = 6.
    const float t = (approach.dot(from) - std::sqrt(overlap2)) / approach.z;
    // The endless line is met no later than a corner on it, so the corner cannot give an earlier
    // contact either.
    if (t >= sweep.best_dist) {
        return false;
    }
    // Where the contact falls as a fraction of the edge. In the example the centre (0, 0, 6) gives
    // 32 / 64 = 0.5, so the contact is (3, 0, 10).
    const float along = (centerAt(t) - from).dot(edge) / edge.length2();
    if (isEarlier(sweep, t) && along > 0.0f && along < 1.0f) {
        return takeContact(sweep, t, from + edge * along, normal);
    }
    // The line is met beyond the edge's ends. Only the start corner is tried, because hitRim
    // reaches the far one as the start of the next edge.
    return hitCorner(sweep, from, normal);
}

bool hitRim(xSweptSphere& sweep, std::span<const xVec3> corners, const xVec3& normal) {
    bool hit = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const xVec3& next = corners[(i + 1) % corners.size()];
        // No early exit after a hit, since a later edge may be met sooner. Each hit lowers
        // best_dist for the edges that follow.
        hit |= hitEdge(sweep, corners[i], next - corners[i], normal);
    }
    return hit;
}

/// When the sphere first touches the plane through `point`.
float planeContactTime(const xSweptSphere& sweep, const xVec3& normal, const xVec3& point) {
    // Callers must first rule out a normal.z near zero. The absolute value makes the result the
    // same whichever way the normal faces: for a plane at z = 10 and radius 2, both (0, 0, 1) and
    // (0, 0, -1) give 8.
    return normal.dot(point) / normal.z - std::fabs(sweep.sweep_radius / normal.z);
}

bool isBesideSweep(const xSweptSphere& sweep, const Triangle& corners) {
    const float radius = sweep.sweep_radius;
    const xVec3 lower = xVec3Min(xVec3Min(corners[0], corners[1]), corners[2]);
    const xVec3 upper = xVec3Max(xVec3Max(corners[0], corners[1]), corners[2]);
    // Every hit lowers best_dist, so this rejects more as the sweep goes on. A triangle wholly
    // behind the starting centre is passed over even where the sphere overlaps it.
    return upper.x <= -radius || lower.x >= radius || upper.y <= -radius || lower.y >= radius ||
           upper.z <= 0.0f || lower.z >= sweep.best_dist + radius;
}

/// Zero for corners in a line. Rounding seldom leaves them exactly in one in the sweep's frame.
xVec3 normalOf(const Triangle& corners) {
    constexpr float leastSine2 = 1e-9f;
    const xVec3 first = corners[1] - corners[0];
    const xVec3 second = corners[2] - corners[0];
    const xVec3 area = first.cross(second);
    // The squared cross product is both squared lengths times the squared sine of the angle
    // between them, so the limit does not depend on the triangle's size. Two equal corners give 0
    // > 0 and so a zero normal.
    return area.length2() > leastSine2 * first.length2() * second.length2() ? area.normal() : g_O3;
}

bool staysClearOfPlane(const xSweptSphere& sweep, const xVec3& normal, const xVec3& point) {
    const float atStart = normal.dot(point);
    // Signed distances from the centre to the plane, at the start and at best_dist. For normal (0,
    // 0, -1), a plane at z = 10, best_dist 7 and radius 2 they are -10 and -3, so the plane is not
    // reached.
    const float atEnd = atStart - normal.z * sweep.best_dist;
    return std::min(atStart, atEnd) >= sweep.sweep_radius ||
           std::max(atStart, atEnd) <= -sweep.sweep_radius;
}

/// For a point in the triangle's plane, judged as seen along the normal's largest component.
bool holds(const Triangle& corners, const xVec3& normal, const xVec3& point) {
    const xVec3 size = normal.get_abs();
    // Dropping the largest component flattens the triangle with the least distortion, so it cannot
    // collapse into a line.
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    const auto side = [&](int from, int to) {
        return (corners[to] - corners[from]).cross(point - corners[from])[axis];
    };
    const auto [least, most] = std::minmax({side(0, 1), side(1, 2), side(2, 0)});
    // The point is inside when it lies on the same side of all three edges. Either sign will do,
    // so the winding does not matter, and the tolerance admits points on an edge.
    return least >= -tolerance || most <= tolerance;
}

/// A box as the corner that faces the sweep, and the three edges that lead away from it.
struct FacingBox {
    xVec3 corner;
    xVec3 edges[3];
};

FacingBox facingBox(const xBox& box, const xMat4x3& toSweep) {
    const xVec3 size = box.upper - box.lower;
    FacingBox facing = {xMat4x3Toworld(toSweep, box.lower),
                        {toSweep.right * size.x, toSweep.up * size.y, toSweep.at * size.z}};
    for (xVec3& edge : facing.edges) {
        // Turning an edge round moves the corner to its other end, so the corner ends up with the
        // least z. An edge (0, 0, -4) from z = 9 becomes (0, 0, 4) from z = 5.
        if (edge.z < 0.0f) {
            facing.corner += edge;
            edge = -edge;
        }
    }
    return facing;
}

struct BoxFace {
    xVec3 corner;
    xVec3 inward;
    xVec3 sideA;
    xVec3 sideB;
};

/// Whether the sweep's axis meets the face, taken as endless away from its corner.
bool isEntry(const BoxFace& face) {
    // The axis runs along this face's plane and never crosses it. The face counts only if the
    // sweep starts on its outer side.
    if (face.inward.z <= tolerance) {
        return face.inward.dot(face.corner) > 0.0f;
    }
    // From the face's corner to where the axis crosses its plane. With inward (0, 0, 2) and corner
    // (-1, -1, 5) the crossing is at z = 5 and the offset is (1, 1, 0).
    const xVec3 crossing = centerAt(face.inward.dot(face.corner) / face.inward.z) - face.corner;
    return face.sideA.dot(crossing) >= 0.0f && face.sideB.dot(crossing) >= 0.0f;
}

// Both sides of the comparison carry a factor of the side's length, which saves a square root.
bool liesAlong(const xVec3& offset, const xVec3& side) {
    const float along = side.dot(offset);
    return along >= 0.0f && along <= side.length2();
}

bool hitBoxFace(xSweptSphere& sweep, const BoxFace& face) {
    const xVec3 normal = -face.inward.normal();
    if (std::fabs(normal.z) > leastFacing) {
        const float t = planeContactTime(sweep, normal, face.corner);
        if (!isEarlier(sweep, t)) {
            return false;
        }
        // The centre can stand in for the contact point: they differ only along the normal, which
        // is square to both sides.
        const xVec3 offset = centerAt(t) - face.corner;
        if (liesAlong(offset, face.sideA) && liesAlong(offset, face.sideB)) {
            return takeContact(sweep, t, centerAt(t) - normal * sweep.sweep_radius, normal);
        }
    }
    // In order round the face, because hitRim joins each corner to the next.
    const xVec3 rim[] = {face.corner, face.corner + face.sideA,
                         face.corner + face.sideA + face.sideB, face.corner + face.sideB};
    return hitRim(sweep, rim, normal);
}

xMat4x3 basisOf(const xVec3& start, const xVec3& move, float length) {
    const xVec3 size = move.get_abs();
    const bool mostlyAlongZ = size.z > size.x && size.z > size.y;
    xMat4x3 basis;
    basis.at = move / length;
    // Both choices are square to `move`. The second would be zero for a move straight along z,
    // which is why that case takes the first.
    basis.up =
        (mostlyAlongZ ? xVec3{0.0f, move.z, -move.y} : xVec3{-move.y, move.x, 0.0f}).normal();
    basis.right = basis.up.cross(basis.at);
    basis.pos = start;
    return basis;
}

}  // namespace

void xSweptSpherePrepare(xSweptSphere& sweep, const xVec3& start, const xVec3& end, float radius) {
    sweep = {.start_pos = start, .end_pos = end, .sweep_radius = radius};
    const xVec3 move = sweep.end_pos - sweep.start_pos;
    const float length = move.length();
    // Leaves sweep_dist at zero and the basis unset. The shape tests check sweep_dist before they
    // use the basis.
    if (length < shortestSweep) {
        return;
    }
    sweep.sweep_dist = length;
    // Starting at the full length confines hits to the sweep, and best_dist still being equal to
    // sweep_dist is how xSweptSphereGetResults recognises a miss.
    sweep.best_dist = length;
    sweep.basis = basisOf(sweep.start_pos, move, length);
    xMat4x3OrthoInv(sweep.inv_basis, sweep.basis);

    xBoxInitBoundCapsule(sweep.sweep_box, {sweep.start_pos, sweep.end_pos, radius});
    xQuickCullForBox(sweep.sweep_cull, sweep.sweep_box);
    const xVec3 size = sweep.sweep_box.upper - sweep.sweep_box.lower;
    sweep.sweep_box_size = std::max({size.x, size.y, size.z});
}

void xSweptSphereGetResults(xSweptSphere& sweep) {
    sweep.hit_found = sweep.sweep_dist != 0.0f && sweep.best_dist != sweep.sweep_dist;
    if (!sweep.hit_found) {
        return;
    }
    const xMat4x3& basis = sweep.basis;
    sweep.world_center = sweep.start_pos + basis.at * sweep.best_dist;
    sweep.world_contact = xMat4x3Toworld(basis, sweep.local_contact);
    sweep.world_normal = xMat3x3RMulVec(basis, sweep.local_normal);
    sweep.world_polar = xVec3Normalized(sweep.world_center - sweep.world_contact);

    xVec3 sideways = basis.at.cross(sweep.world_polar);
    // The contact lies straight ahead, so the cross product has no usable direction, and the
    // basis's up row supplies one instead.
    const bool headOn = sideways.length2() < 0.0000001f;
    if (headOn) {
        sideways = basis.up.cross(sweep.world_polar);
    }
    const xVec3 tangent = sideways.normal().cross(sweep.world_polar);
    sweep.world_tangent = tangent.dot(basis.at) < 0.0f ? -tangent : tangent;
}

bool xSweptSphereToTriangle(xSweptSphere& sweep, const xVec3& a, const xVec3& b, const xVec3& c) {
    if (sweep.sweep_dist == 0.0f) {
        return false;
    }
    const xMat4x3& toSweep = sweep.inv_basis;
    const Triangle corners = {xMat4x3Toworld(toSweep, a), xMat4x3Toworld(toSweep, b),
                              xMat4x3Toworld(toSweep, c)};
    if (isBesideSweep(sweep, corners)) {
        return false;
    }
    const xVec3 normal = normalOf(corners);
    if (normal == g_O3 || staysClearOfPlane(sweep, normal, corners[0])) {
        return false;
    }
    if (std::fabs(normal.z) > leastFacing) {
        const float t = planeContactTime(sweep, normal, corners[0]);
        // No part of the triangle can be touched before its plane, so the rim need not be tried.
        if (!isEarlier(sweep, t)) {
            return false;
        }
        // The sign of normal.z picks the side of the sphere that faces forward. The stored normal
        // still follows the triangle's winding and may point along the sweep.
        const xVec3 contact = centerAt(t) + normal * std::copysign(sweep.sweep_radius, normal.z);
        if (holds(corners, normal, contact)) {
            return takeContact(sweep, t, contact, normal);
        }
    }
    return hitRim(sweep, corners, normal);
}

bool xSweptSphereToSphere(xSweptSphere& sweep, const xSphere& sphere) {
    if (sweep.sweep_dist == 0.0f) {
        return false;
    }
    const xVec3 center = xMat4x3Toworld(sweep.inv_basis, sphere.center);
    // The other sphere is treated as a point and its radius added to the reach. With radii 1 and 3
    // and a centre at z = 10, t is 6 and the contact lies a quarter of the way, at z = 7.
    const float reach = sweep.sweep_radius + sphere.r;
    const auto t = earlierApproach(sweep, center, reach);
    return t && takeContact(sweep, *t, xVec3Lerp(centerAt(*t), center, sweep.sweep_radius / reach),
                            g_O3);
}

bool xSweptSphereToBox(xSweptSphere& sweep, const xBox& box, const xMat4x3* mat) {
    if (sweep.sweep_dist == 0.0f) {
        return false;
    }
    xMat4x3 toSweep = sweep.inv_basis;
    if (mat) {
        xMat4x3Mul(toSweep, *mat, sweep.inv_basis);
    }
    const auto [corner, edges] = facingBox(box, toSweep);
    for (int i = 0; i < 3; ++i) {
        const BoxFace face = {corner, edges[i], edges[(i + 1) % 3], edges[(i + 2) % 3]};
        if (isEntry(face)) {
            return hitBoxFace(sweep, face);
        }
    }
    return hitCorner(sweep, corner, -edges[0]);
}

void xMat4x3OrthoInv(xMat4x3& out, const xMat4x3& mat) {
    // A rotation's inverse is its transpose, so a scaled matrix would come out wrong. With
    // unturned axes, position (1, 2, 3) becomes (-1, -2, -3).
    const xVec3 position = -xMat3x3LMulVec(mat, mat.pos);
    xMat3x3Transpose(out, mat);
    out.pos = position;
}

float xMat3x3LookVec3(xMat3x3& out, const xVec3& dir) {
    const float length = dir.length();
    if (length <= tolerance) {
        xMat3x3Identity(out);
        return 0.0f;
    }
    const xVec3 at = dir / length;
    const xVec3 size = at.get_abs();
    // The three candidates each leave out one component of `at`, and the smallest is the one
    // dropped, so `right` is never close to zero before it is normalised.
    xVec3 right = {at.y, -at.x, 0.0f};
    if (size.x < size.y && size.x < size.z) {
        right = {0.0f, at.z, -at.y};
    } else if (size.y < size.z) {
        right = {-at.z, 0.0f, at.x};
    }
    right.normalize();
    out = {.right = right, .up = right.cross(at), .at = at};
    return length;
}

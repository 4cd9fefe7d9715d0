/*
 * Builds axis-aligned boxes from points or spheres, and measures and compares them. A box is
 * written with its upper corner first, then its lower one.
 */
#pragma once

/// Boxes around things, for the kit's own use.

#include <algorithm>
#include <span>

#include "platform/kit/types.h"

namespace kit {

inline void growToHold(RwBBox& box, const RwV3d& point) {
    box.upper = {std::max(box.upper.x, point.x), std::max(box.upper.y, point.y),
                 std::max(box.upper.z, point.z)};
    box.lower = {std::min(box.lower.x, point.x), std::min(box.lower.y, point.y),
                 std::min(box.lower.z, point.z)};
}

/// No points give an empty box at the origin.
inline RwBBox boxAround(std::span<const RwV3d> points) {
    // Starts from the first point because growing only ever widens: from a zero box, the points
    // (2, 2, 2) and (3, 3, 3) would give a box reaching back to the origin.
    RwBBox box = points.empty() ? RwBBox{} : RwBBox{points[0], points[0]};
    for (const RwV3d& point : points) {
        growToHold(box, point);
    }
    return box;
}

inline RwBBox boxAround(const RwSphere& sphere) {
    const RwV3d reach = RwV3d::create(sphere.radius);
    return {sphere.center + reach, sphere.center - reach};
}

inline RwV3d centerOf(const RwBBox& box) {
    return (box.upper + box.lower) * 0.5f;
}

inline RwV3d halfSizeOf(const RwBBox& box) {
    return (box.upper - box.lower) * 0.5f;
}

// Passes through the corners: half sizes of (3, 4, 0) give a radius of 5. Going from box to sphere
// and back therefore gives a larger box.
inline RwSphere sphereAround(const RwBBox& box) {
    return {centerOf(box), halfSizeOf(box).length()};
}

// Gives 0, 1 or 2 for x, y or z. Ties go to the earlier axis: a size of (1, 2, 2) gives 1.
inline int longestAxisOf(const RwBBox& box) {
    const RwV3d size = box.upper - box.lower;
    if (size.x >= size.y && size.x >= size.z) {
        return 0;
    }
    return size.y >= size.z ? 1 : 2;
}

/// Touching counts.
inline bool overlap(const RwBBox& a, const RwBBox& b) {
    return a.lower.x <= b.upper.x && b.lower.x <= a.upper.x && a.lower.y <= b.upper.y &&
           b.lower.y <= a.upper.y && a.lower.z <= b.upper.z && b.lower.z <= a.upper.z;
}

}  // namespace kit

#pragma once

/// The stretch of a ray that collision queries look along, in lengths of its direction.

#include "foundation/math/shapes.h"

constexpr float segmentOffset(const xRay3& ray) {
    return ray.flags.has(RayFlag::HasMin) ? ray.minT : 0.0f;
}

/// Without a maximum it is one direction long, wherever it starts.
constexpr float segmentLength(const xRay3& ray) {
    return ray.flags.has(RayFlag::HasMax) ? ray.maxT - segmentOffset(ray) : 1.0f;
}

constexpr xLine3 segmentOf(const xRay3& ray) {
    const xVec3 start = ray.origin + ray.dir * segmentOffset(ray);
    return {start, start + ray.dir * segmentLength(ray)};
}

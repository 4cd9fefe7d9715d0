#pragma once

/// The plain shapes, and the record that tests between them fill. The tests are in xMath3.h.

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

/// Aligned with the axes.
struct xBox {
    xVec3 upper;
    xVec3 lower;

    constexpr xVec3 center() const { return (upper + lower) * 0.5f; }
    constexpr xVec3 halfExtents() const { return (upper - lower) * 0.5f; }
};

struct xBBox {
    xVec3 center;
    xBox box;
};

struct xSphere {
    xVec3 center;
    float r = 0.0f;
};

/// Upright, reaching `h` above and below its centre.
struct xCylinder {
    xVec3 center;
    float r = 0.0f;
    float h = 0.0f;
};

struct xCapsule {
    xVec3 start;
    xVec3 end;
    float r = 0.0f;
};

struct xLine3 {
    xVec3 start;
    xVec3 end;
};

enum class RayFlag : u32 {
    HasMin = 0x400,
    HasMax = 0x800,
};

/// The points origin + t dir for t from `minT` to `maxT`. Bounds that the flags do not vouch for
/// are 0 and 1, which makes it the segment that `dir` spans.
struct xRay3 {
    xVec3 origin;
    xVec3 dir;
    float minT = 0.0f;
    float maxT = 0.0f;
    Flags<RayFlag> flags;
};

/// Which part of a box lies nearest to a point outside it.
enum class IsectFlag : u32 {
    Face = 0x20000000,
    Edge = 0x40000000,
    Corner = 0x80000000,
};

/// The result of a shape test. Each test writes only the fields that it names.
struct xIsect {
    Flags<IsectFlag> flags;
    float penned = 0.0f;     ///< Penetration: negative when the shapes touch or the ray hits.
    float contained = 0.0f;  ///< Negative when the second shape's centre or start is in the first.
    xVec3 point;
    xVec3 norm;  ///< An offset between the shapes, not of unit length.
    float dist = 0.0f;

    /// The region around a box that `iBoxVecDist` found: 9 x + 3 y + z, where each axis is 0 below
    /// the box, 1 within it and 2 above it.
    constexpr u32 region() const { return (flags.raw() & regionMask) >> regionShift; }

    static constexpr u32 regionShift = 24;
    static constexpr u32 regionMask = 0x1Fu << regionShift;
};

#pragma once

/// What vectors can do beyond the operators of platform/base/vectors.h, which are the way to add,
/// scale, copy and compare them and to take dot and cross products.

#include "foundation/math/xMath.h"
#include "platform/base/vectors.h"

inline constexpr xVec3 g_O3 = {0.0f, 0.0f, 0.0f};
inline constexpr xVec3 g_X3 = {1.0f, 0.0f, 0.0f};
inline constexpr xVec3 g_Y3 = {0.0f, 1.0f, 0.0f};
inline constexpr xVec3 g_Z3 = {0.0f, 0.0f, 1.0f};
inline constexpr xVec3 g_NX3 = {-1.0f, 0.0f, 0.0f};
inline constexpr xVec3 g_NY3 = {0.0f, -1.0f, 0.0f};
inline constexpr xVec3 g_NZ3 = {0.0f, 0.0f, -1.0f};
inline constexpr xVec3 g_Onez = {1.0f, 1.0f, 1.0f};

/// Capped like `xsqrt`.
inline float xVec3Length(const xVec3& v) {
    return xsqrt(v.length2());
}

constexpr float xVec3Dist2(const xVec3& a, const xVec3& b) {
    return (a - b).length2();
}

inline float xVec3Dist(const xVec3& a, const xVec3& b) {
    return xVec3Length(a - b);
}

inline float xVec2Dist(const xVec2& a, const xVec2& b) {
    return xsqrt((a - b).length2());
}

constexpr xVec3 xVec3Lerp(const xVec3& from, const xVec3& to, float t) {
    return from + (to - from) * t;
}

constexpr xVec3 LERP(float t, const xVec3& from, const xVec3& to) {
    return xVec3Lerp(from, to, t);
}

/// The smaller coordinate on each axis.
constexpr xVec3 xVec3Min(const xVec3& a, const xVec3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

constexpr xVec3 xVec3Max(const xVec3& a, const xVec3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

/// Returns the length of `v`, which may be `unit` itself. A vector too short to have a direction
/// gives straight up and length 0.
inline float xVec3Normalize(xVec3& unit, const xVec3& v) {
    constexpr float tolerance = 0.00001f;
    const float length2 = v.length2();
    if (std::fabs(length2 - 1.0f) <= tolerance) {
        unit = v;
        return 1.0f;
    }
    if (length2 <= tolerance) {
        unit = g_Y3;
        return 0.0f;
    }
    const float length = xsqrt(length2);
    unit = v / length;
    return length;
}

/// The unit vector that `xVec3Normalize` gives.
inline xVec3 xVec3Normalized(xVec3 v) {
    xVec3Normalize(v, v);
    return v;
}

/// The unit direction from one point to another; returns their distance.
inline float xVec3Hdng(xVec3& heading, const xVec3& from, const xVec3& to) {
    return xVec3Normalize(heading, to - from);
}

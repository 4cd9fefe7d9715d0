#pragma once

/// Quaternions. `xQuatToMat` and `xQuatFromMat` undo each other, but the matrix of a quaternion
/// made from an axis and an angle turns the other way than `xMat3x3Rot` with the same two.

#include "platform/base/vectors.h"

struct xQuat {
    xVec3 v;
    float s = 0.0f;

    constexpr bool operator==(const xQuat&) const = default;
};

inline constexpr xQuat g_IQ = {{}, 1.0f};

constexpr float xQuatDot(const xQuat& a, const xQuat& b) {
    return a.v.dot(b.v) + a.s * b.s;
}

constexpr float xQuatLength2(const xQuat& q) {
    return xQuatDot(q, q);
}

constexpr xQuat xQuatAdd(const xQuat& a, const xQuat& b) {
    return {a.v + b.v, a.s + b.s};
}

constexpr xQuat xQuatSMul(const xQuat& q, float factor) {
    return {q.v * factor, q.s * factor};
}

/// The same rotation with all four signs changed.
constexpr xQuat xQuatFlip(const xQuat& q) {
    return {-q.v, -q.s};
}

/// Returns the length of `q`, which may be `unit` itself. Length 0 gives the identity.
float xQuatNormalize(xQuat& unit, const xQuat& q);

/// Leaves the position of a placement alone. Inline, since every animated bone takes one a frame.
inline void xQuatToMat(const xQuat& q, xMat3x3& m) {
    const xVec3 twice = q.v * 2.0f;
    const auto [xx, yy, zz] = twice * q.v;
    const auto [xw, yw, zw] = twice * q.s;
    const float xy = twice.x * q.v.y;
    const float xz = twice.x * q.v.z;
    const float yz = twice.y * q.v.z;

    m.right = {1.0f - yy - zz, xy - zw, xz + yw};
    m.up = {xy + zw, 1.0f - zz - xx, yz - xw};
    m.at = {xz - yw, yz + xw, 1.0f - xx - yy};
    m.flags = 0;
}

/// The scalar part is never negative.
xQuat xQuatFromMat(const xMat3x3& m);

xQuat xQuatFromAxisAngle(const xVec3& unitAxis, float angle);
void xQuatToAxisAngle(const xQuat& q, xVec3& axis, float& angle);

/// The Hamilton product, normalised.
xQuat xQuatMul(const xQuat& a, const xQuat& b);

/// What `a` must be multiplied by to give `b`, the short way round.
xQuat xQuatDiff(const xQuat& a, const xQuat& b);

xQuat xQuatSlerp(const xQuat& from, const xQuat& to, float t);

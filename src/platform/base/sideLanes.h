#pragma once

/// A value for each side of a triangle, side i running from corner i to the next, in the first
/// three lanes of a vector register; the fourth is spare. Each lane does what the arithmetic of one
/// side would, in the same order, so the answers are those of working out the sides one by one, to
/// the bit.

#include "platform/base/vectors.h"

using SideLanes = float __attribute__((vector_size(16)));
using SideMask = s32 __attribute__((vector_size(16)));

inline bool anySide(SideMask mask) {
    return (mask[0] | mask[1] | mask[2]) != 0;
}

inline bool everySide(SideMask mask) {
    return (mask[0] & mask[1] & mask[2]) != 0;
}

/// Each lane of `whether` picks the lane of `yes` or of `no`.
inline SideLanes pick(SideMask whether, SideLanes yes, SideLanes no) {
    return whether ? yes : no;
}

/// Each side's lane takes the next side's value: corners become the corners that the sides run to.
inline SideLanes ofNextSide(SideLanes lanes) {
    return __builtin_shufflevector(lanes, lanes, 1, 2, 0, 3);
}

/// A vector for each side, a component at a time.
struct SideVectors {
    SideLanes x;
    SideLanes y;
    SideLanes z;

    static SideVectors of(const xVec3& first, const xVec3& second, const xVec3& third) {
        return {SideLanes{first.x, second.x, third.x, 0.0f},
                SideLanes{first.y, second.y, third.y, 0.0f},
                SideLanes{first.z, second.z, third.z, 0.0f}};
    }
    static SideVectors pick(SideMask whether, const SideVectors& yes, const SideVectors& no) {
        return {::pick(whether, yes.x, no.x), ::pick(whether, yes.y, no.y),
                ::pick(whether, yes.z, no.z)};
    }

    xVec3 side(int index) const { return {x[index], y[index], z[index]}; }
    SideVectors ofNextSide() const {
        return {::ofNextSide(x), ::ofNextSide(y), ::ofNextSide(z)};
    }

    SideVectors operator+(const SideVectors& v) const { return {x + v.x, y + v.y, z + v.z}; }
    SideVectors operator-(const SideVectors& v) const { return {x - v.x, y - v.y, z - v.z}; }
    /// Every side's vector less the same one.
    SideVectors operator-(const xVec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    SideVectors operator*(const SideLanes& s) const { return {x * s, y * s, z * s}; }
    SideLanes dot(const SideVectors& v) const { return x * v.x + y * v.y + z * v.z; }
    SideLanes dot(const xVec3& v) const { return x * v.x + y * v.y + z * v.z; }
    SideVectors cross(const SideVectors& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
};

/// The same vector less each side's.
inline SideVectors operator-(const xVec3& v, const SideVectors& sides) {
    return {v.x - sides.x, v.y - sides.y, v.z - sides.z};
}

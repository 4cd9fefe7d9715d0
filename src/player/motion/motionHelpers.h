#pragma once

/// Small things that the player's motion steps share.

#include "collision/shapes/xCollis.h"
#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMath3.h"

inline void scaleHorizontal(xVec3& velocity, float factor) {
    velocity.x *= factor;
    velocity.z *= factor;
}

inline void setHorizontal(xVec3& velocity, const xVec3& from) {
    velocity.x = from.x;
    velocity.z = from.z;
}

inline void stopHorizontal(xVec3& velocity) {
    setHorizontal(velocity, g_O3);
}

/// The points from `nearest` to `farthest` below `origin`.
inline xRay3 rayDown(const xVec3& origin, float nearest, float farthest) {
    return {origin, g_NY3, nearest, farthest, {RayFlag::HasMin, RayFlag::HasMax}};
}

/// Whether the surface is switched on or not.
inline bool surfaceHas(const xSurface* surface, SurfacePhysicsFlag flag) {
    const zSurfaceProps* props = surface ? surface->props : nullptr;
    return props && props->asset && props->asset->physicsFlags.has(flag);
}

/// None while the contact's surface is switched off.
inline SurfaceDamage damageOf(const xCollis& contact) {
    const xSurface* surface = zSurfaceGetSurface(contact);
    return surface->isOn() ? SurfaceDamage{zSurfaceGetDamageType(surface)} : SurfaceDamage::None;
}

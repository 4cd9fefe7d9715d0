#pragma once

#include "platform/base/vectors.h"

struct xCollis;
struct xEntBoulder;
struct xScene;

// xEntBoulder
inline void xEntBoulder_Reset(xEntBoulder*, xScene*) {}
inline void xEntBoulder_Kill(xEntBoulder*) {}
inline void xEntBoulder_RealBUpdate(xEntBoulder*, const xVec3& /*pos*/) {}
inline void xEntBoulder_AddForce(xEntBoulder*, const xVec3& /*force*/) {}
inline void xEntBoulder_BubbleBowl(float /*speed*/) {}

// zPlatform
inline bool zPlatform_PaddleCollide(const xCollis&, const xVec3& /*point*/, const xVec3& /*push*/,
                                    bool /*worldNormal*/) {
    return false;
}

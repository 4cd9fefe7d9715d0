/*
 * Gives the boulder and platform calls bodies without effect, so their callers build and run
 * unchanged. The types are only forward-declared, which is enough because they are passed by
 * pointer or reference and never looked into.
 */
#pragma once

#include "platform/base/vectors.h"
#include "world/events/xBase.h"

struct xCollis;
struct xEntBoulder;
struct xEntCollis;
struct xScene;
struct zPlatform;

// xEntBoulder
inline void xEntBoulder_ApplyForces(xEntCollis*) {}
inline void xEntBoulder_Update(xEntBoulder*, xScene*, float /*dt*/) {}
inline void xEntBoulderEventCB(xBase*, xBase*, Event, EventParams, EventWidget) {}
inline void xEntBoulder_Reset(xEntBoulder*, xScene*) {}
inline void xEntBoulder_Kill(xEntBoulder*) {}
inline void xEntBoulder_RealBUpdate(xEntBoulder*, const xVec3& /*pos*/) {}
inline void xEntBoulder_AddForce(xEntBoulder*, const xVec3& /*force*/) {}
inline void xEntBoulder_BubbleBowl(float /*speed*/) {}

// zPlatform
inline void zPlatform_Mount(zPlatform*) {}
inline void zPlatform_Dismount(zPlatform*) {}
inline void zPlatform_Shake(zPlatform*, float /*dt*/, float /*amplitude*/, float /*frequency*/) {}
// The answer is false for any arguments, so callers go on as if nothing was hit.
inline bool zPlatform_PaddleCollide(const xCollis&, const xVec3& /*point*/, const xVec3& /*push*/,
                                    bool /*worldNormal*/) {
    return false;
}

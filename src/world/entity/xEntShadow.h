#pragma once

#include "platform/base/vectors.h"

struct RpAtomic;

/// How an entity casts its projected shadow. Negative numbers ask for the defaults.
struct xEntShadow {
    enum radius_enum { RADIUS_CACHE, RADIUS_CAMERA, RADIUS_COUNT };

    xVec3 pos;
    xVec3 vec;                        ///< Toward the light.
    RpAtomic* shadowModel = nullptr;  ///< Drawn into the shadow in place of the entity's model.
    float dst_cast = 0.0f;            ///< How far down the shadow reaches.
    float radius[RADIUS_COUNT] = {};
};

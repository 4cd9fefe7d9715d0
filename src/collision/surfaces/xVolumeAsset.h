#pragma once

#include "collision/shapes/xBound.h"
#include "world/events/xBaseAsset.h"

/// A bound as a `VOLU` asset stores it. Nothing updates it, so a box's centre must be there too.
struct xVolumeBoundAsset {
    u8 cull[32] = {};
    xBoundKind kind = XBOUND_NONE;
    u8 pad[3] = {};
    be<xVec3> center;
    be<xVec3> upper;  ///< A sphere has its radius in place of x.
    be<xVec3> lower;
    be<u32> matrixSlot;  ///< Means nothing in a file.
};

struct xVolumeAsset : xBaseAsset {
    be<u32> unused1;
    xVolumeBoundAsset bound;
    be<float> occluderAngle;
    be<float> occluderPivotX;
    be<u32> unused2;
};
static_assert(sizeof(xVolumeAsset) == 100);

#pragma once

#include "world/entity/xEntAsset.h"

/// Of simple objects and destructibles.
enum class PropCollision : u8 {
    Solid = 0x2,
};

/// The `SIMP` asset. The links follow.
struct xSimpleObjAsset : xEntAsset {
    u8 unused2[8] = {};
    Flags<PropCollision> collision;
    u8 unused3[3] = {};
};
static_assert(sizeof(xSimpleObjAsset) == 96);

/// The `TRCK` asset. The links follow.
struct xTrackAsset : xSimpleObjAsset {
    u8 unused4[60] = {};
};
static_assert(sizeof(xTrackAsset) == 156);

#pragma once

#include "world/events/xBaseAsset.h"

enum class ClimateFlag : u32 {
    Rain = 0x1,
    Snow = 0x2,
};

/// An `ENV ` asset: the level's geometry and what holds for the whole scene. The links follow.
/// An identifier of 0 names nothing.
struct xEnvAsset : xBaseAsset {
    be<u32> bspAssetID;  ///< The main world: a `BSP ` asset, or the last piece of a `JSP ` level.
    be<u32> startCameraAssetID;
    be<Flags<ClimateFlag>> climateFlags;
    be<float> climateStrengthMin;
    be<float> climateStrengthMax;
    be<u32> bspLightKit;
    be<u32> objectLightKit;
    be<u32> unused;
    be<u32> bspCollisionAssetID;  ///< A world that is collided with but not drawn.
    be<u32> bspFXAssetID;
    be<u32> bspSpareAssetID;
    be<u32> bspMapperID;  ///< The `MAPR` asset that gives the level's materials their surfaces.
    be<u32> reserved[2];
    be<float> headroom;  ///< How far above the level's box the player is still within bounds.
};
static_assert(sizeof(xEnvAsset) == 68);

#pragma once

#include "world/events/xBaseAsset.h"

enum class GustFlag : u32 {
    On = 0x1,
    Dust = 0x2,  ///< It blows dust about, rather than debris.
};

/// The `GUST` asset. The links follow.
struct zGustAsset : xBaseAsset {
    be<Flags<GustFlag>> gustFlags;
    be<u32> volumeID;
    be<u32> effectVolumeID;  ///< Where the particles appear; 0 for the gust's own volume.
    be<xVec3> vel;
    be<float> fade;            ///< Seconds in which the push builds up and dies away.
    be<float> particleFactor;  ///< Scales their life; none appear at 0 or less.
};
static_assert(sizeof(zGustAsset) == 40);

/*
 * Gives the stored layout of a fog record, which must stay exactly 36 bytes.
 */
#pragma once

#include "world/events/xBaseAsset.h"

/// A `FOG ` asset.
struct xFogAsset : xBaseAsset {
    iColor_tag backgroundColor;
    iColor_tag fogColor;
    be<float> density;
    be<float> start;
    be<float> end;
    be<float> transitionTime;
    be<u32> unused;
};
static_assert(sizeof(xFogAsset) == 36);

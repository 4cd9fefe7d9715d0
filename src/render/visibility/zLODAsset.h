#pragma once

#include "platform/base/endian.h"

inline constexpr int zLODLevelCount = 3;

/// A `LODT` asset is a count followed by these. Distances are for an unscaled model.
struct zLODTableAsset {
    be<u32> baseModelID;
    be<float> noRenderDist;
    be<u32> lodModelID[zLODLevelCount];  ///< Ever simpler models; 0 ends the list.
    be<float> lodDist[zLODLevelCount];   ///< Where each takes over.
};
static_assert(sizeof(zLODTableAsset) == 32);

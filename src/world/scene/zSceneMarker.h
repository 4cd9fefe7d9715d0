#pragma once

#include <optional>

#include "packages/xST.h"
#include "world/events/xBaseAsset.h"

/// The place that an asset names. Any asset of a marker's size is taken for one.
inline std::optional<xVec3> zSceneFindMarker(u32 id) {
    const AssetView asset = xSTFindAsset(id);
    if (asset.size() != sizeof(xMarkerAsset)) {
        return std::nullopt;
    }
    return asset.record<xMarkerAsset>()->pos.get();
}

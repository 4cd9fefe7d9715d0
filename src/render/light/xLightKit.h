#pragma once

/// Light kits: the few lights by which models are drawn. One kit is in the world at a time, and
/// drawing code switches between them many times a frame.

#include "packages/AssetView.h"
#include "render/light/xLightKitAsset.h"

struct RpLight;
struct RpWorld;

extern xLightKit* gLastLightKit;  ///< The current kit, or null.

/// The kit in an asset, or null when the asset is no whole `LKIT`.
xLightKit* xLightKitFromAsset(const AssetView& asset);

/// Makes the kit's lights, once. Returns the kit, which must not move until it is destroyed.
xLightKit* xLightKit_Prepare(xLightKit* kit);

/// The same for an asset. A damaged one is reported and gives null.
xLightKit* xLightKit_Prepare(const AssetView& asset);

void xLightKit_Destroy(xLightKit* kit);

/// Swaps the current kit's lights in `world` for those of `kit`, which may be null. While a kit
/// is current, models ignore the lighting that is baked into their vertices.
void xLightKit_Enable(xLightKit* kit, RpWorld* world);

inline xLightKit* xLightKit_GetCurrent(RpWorld* /*world*/) {
    return gLastLightKit;
}

/// The graphics kit's light for one of a prepared kit's lights, or null when it has none.
RpLight* xLightKitGetLight(const xLightKitLight& light);

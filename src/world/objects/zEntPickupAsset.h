#pragma once

#include "world/entity/xEntAsset.h"

enum class PickupFlag : u16 {
    Respawns = 0x1,
    CollectedByTouch = 0x2,
};

/// The `PKUP` asset. The links follow.
struct xEntPickupAsset : xEntAsset {
    be<u32> nameHash;  ///< Of its record in the pickup table.
    be<Flags<PickupFlag>> pickupFlags;
    u8 unused2[2] = {};
};
static_assert(sizeof(xEntPickupAsset) == 92);

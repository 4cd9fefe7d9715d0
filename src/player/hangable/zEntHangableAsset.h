#pragma once

#include "world/entity/xEntAsset.h"

enum class HangableFlag : u32 {
    Shortened = 0x80000000,  ///< Set at run time, when `hangLength` has been fitted to the player.
};

/// The `HANG` asset. The links follow.
struct zEntHangableAsset : xEntAsset {
    be<Flags<HangableFlag>> hangFlags;
    be<float> pivotHeight;  ///< Above the entity's origin.
    be<float> hangLength;   ///< From the pivot to the hang point.
    be<float> gravity;
    u8 unused2[8] = {};
    be<float> regrabDelay;  ///< Seconds.
    u8 unused3[4] = {};
};
static_assert(sizeof(zEntHangableAsset) == 116);

#pragma once

#include "world/events/xBaseAsset.h"

/// A `CSNM` asset. The links follow.
struct xCutsceneMgrAsset : xBaseAsset {
    static constexpr int effectCount = 15;

    be<u32> cutsceneAssetID;
    u8 unused[8] = {};

    // Particle emitters that are on for a span of the cutscene's time. 0 is an empty slot.
    be<float> startTime[effectCount];
    be<float> endTime[effectCount];
    be<u32> emitterID[effectCount];
};
static_assert(sizeof(xCutsceneMgrAsset) == 200);

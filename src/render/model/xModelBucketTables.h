#pragma once

/// The scene's buckets, shared by the code that makes them and the code that draws from them.

#include <span>

#include "render/model/xModelBucket.h"

struct xModelAlphaEntry {
    RpAtomic* atomic = nullptr;
    xModelInstance* model = nullptr;
    float fade = 1.0f;
    float sortDepth = 0.0f;
    u32 layer = 0;
};

struct xModelBucketTables {
    u32 counted = 0;
    std::span<xModelBucket> buckets;
    std::span<xModelBucket*> pairs;
    u32 inserted = 0;

    std::span<xModelAlphaEntry> alphaList;
    u32 alphaAdded = 0;  ///< This frame.
    u32 alphaDrawn = 0;

    std::span<xModelBucket> inUse() const { return buckets.first(inserted); }
};

extern xModelBucketTables gxModelBuckets;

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

namespace buckets {

inline u32 sBucketCount = 0;  ///< As counted in advance.
inline u32 sBucketCurr = 0;   ///< As inserted so far.
inline std::span<xModelBucket> sBucketList;
inline std::span<xModelBucket*> sBucketClipCullList;  ///< Two entries a bucket.

inline std::span<xModelAlphaEntry> sAlphaList;
inline u32 sAlphaCurr = 0;   ///< Entries added this frame.
inline u32 sAlphaStart = 0;  ///< Entries drawn.

inline std::span<xModelBucket> bucketsInUse() {
    return sBucketList.first(sBucketCurr);
}

}  // namespace buckets

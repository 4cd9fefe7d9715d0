// Setting up a scene's buckets.

#include "render/model/xModelBucket.h"

#include <optional>

#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "render/model/DummyWorld.h"
#include "render/model/iModel.h"
#include "render/model/xModelBucketTables.h"

bool xModelBucketEnabled = false;

namespace {

using namespace buckets;

/// The only clip mode that this platform draws with, so both entries of a pair are one bucket.
constexpr u32 clipMode = 2;

// Exists from xModelBucket_PreCountAlloc until xModelBucket_Init, while a scene's buckets are
// being inserted.
std::optional<DummyWorld> sBucketDummyWorld;

// Bit 0 of the mask stands for the first atomic: a mask of 0x5 visits the first and the third. The
// walk ends when either the bits or the atomics run out.
template <class Visit>
void forEachMaskedAtomic(RpAtomic* model, u32 mask, Visit visit) {
    for (RpAtomic* atomic = model; atomic && mask != 0; mask >>= 1) {
        if ((mask & 1) != 0) {
            visit(atomic);
        }
        atomic = iModelFile_RWMultiAtomic(atomic);
    }
}

}  // namespace

void xModelBucket_PreCountReset() {
    sBucketCount = sBucketCurr = sAlphaCurr = sAlphaStart = 0;
    sBucketList = {};
    sBucketClipCullList = {};
    sAlphaList = {};
}

void xModelBucket_PreCountBucket(RpAtomic* model, PipeFlags, u32 mask) {
    forEachMaskedAtomic(model, mask, [](RpAtomic*) { ++sBucketCount; });
}

// The arrays get their final size here, so every model has to be counted before this call. Each
// bucket takes two entries in the clip list.
void xModelBucket_PreCountAlloc(u32 alphaCount) {
    sBucketList = xMemNewSpan<xModelBucket>(sBucketCount);
    sBucketClipCullList = xMemNewSpan<xModelBucket*>(2 * sBucketCount);
    sAlphaList = xMemNewSpan<xModelAlphaEntry>(alphaCount);
    sBucketDummyWorld.emplace(100000.0f);
}

void xModelBucket_InsertBucket(RpAtomic* model, PipeFlags pipeFlags, u32 mask) {
    pipeFlags.setClipMode(clipMode);
    forEachMaskedAtomic(model, mask, [&](RpAtomic* atomic) {
        // Nothing here checks the index against sBucketCount, so the models and masks must be
        // those that were counted.
        const u32 index = sBucketCurr++;
        sBucketList[index] = {atomic, atomic, nullptr, clipMode, pipeFlags};
        // Bucket 3 fills entries 6 and 7. An instance keeps a pointer to the first of its pair.
        sBucketClipCullList[2 * index] = sBucketClipCullList[2 * index + 1] = &sBucketList[index];
    });
}

void xModelBucket_Init() {
    sBucketDummyWorld.reset();
}

void xModelBucket_Deinit() {
    for (const xModelBucket& bucket : bucketsInUse()) {
        // A bucket that draws its source atomic does not own it. Only a different atomic is
        // destroyed here, along with its frame.
        if (bucket.atomic != bucket.sourceAtomic) {
            RwFrameDestroy(bucket.atomic->frame);
            rpAtomicDestroy(bucket.atomic);
        }
    }
    xModelBucket_PreCountReset();
}

xModelBucket** xModelBucket_GetBuckets(const RpAtomic* atomic) {
    for (u32 index = 0; index < sBucketCurr; ++index) {
        if (sBucketList[index].sourceAtomic == atomic) {
            return &sBucketClipCullList[2 * index];
        }
    }
    return nullptr;
}

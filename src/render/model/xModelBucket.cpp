// Setting up a scene's buckets.

#include "render/model/xModelBucket.h"

#include <optional>

#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "render/model/DummyWorld.h"
#include "render/model/iModel.h"
#include "render/model/xModelBucketTables.h"

xModelBucketTables gxModelBuckets;
bool xModelBucketEnabled = false;

namespace {

/// The only clip mode that this platform draws with, so both entries of a pair are one bucket.
constexpr u32 clipMode = 2;

xModelBucketTables& tables = gxModelBuckets;
std::optional<DummyWorld> sBucketDummyWorld;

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
    tables = {};
}

void xModelBucket_PreCountBucket(RpAtomic* model, PipeFlags, u32 mask) {
    forEachMaskedAtomic(model, mask, [](RpAtomic*) { ++tables.counted; });
}

void xModelBucket_PreCountAlloc(u32 alphaCount) {
    tables.buckets = xMemNewSpan<xModelBucket>(tables.counted);
    tables.pairs = xMemNewSpan<xModelBucket*>(2 * tables.counted);
    tables.alphaList = xMemNewSpan<xModelAlphaEntry>(alphaCount);
    sBucketDummyWorld.emplace(100000.0f);
}

void xModelBucket_InsertBucket(RpAtomic* model, PipeFlags pipeFlags, u32 mask) {
    pipeFlags.setClipMode(clipMode);
    forEachMaskedAtomic(model, mask, [&](RpAtomic* atomic) {
        const u32 index = tables.inserted++;
        tables.buckets[index] = {atomic, atomic, nullptr, clipMode, pipeFlags};
        tables.pairs[2 * index] = tables.pairs[2 * index + 1] = &tables.buckets[index];
    });
}

void xModelBucket_Init() {
    sBucketDummyWorld.reset();
}

void xModelBucket_Deinit() {
    for (const xModelBucket& bucket : tables.inUse()) {
        if (bucket.atomic != bucket.sourceAtomic) {
            RwFrameDestroy(bucket.atomic->frame);
            RpAtomicDestroy(bucket.atomic);
        }
    }
    tables = {};
}

xModelBucket** xModelBucket_GetBuckets(const RpAtomic* atomic) {
    for (u32 index = 0; index < tables.inserted; ++index) {
        if (tables.buckets[index].sourceAtomic == atomic) {
            return &tables.pairs[2 * index];
        }
    }
    return nullptr;
}

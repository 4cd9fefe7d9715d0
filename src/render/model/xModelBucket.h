#pragma once

/// The draw order of models. While the buckets are open, instances are collected instead of drawn:
/// opaque ones by atomic, and translucent ones in a list that is drawn from far to near.

#include "render/model/PipeFlags.h"

struct RpAtomic;
struct xModelInstance;

struct xModelBucket {
    RpAtomic* atomic = nullptr;        ///< What is drawn.
    RpAtomic* sourceAtomic = nullptr;  ///< What instances are made from.
    xModelInstance* list = nullptr;    ///< This frame's opaque instances.
    u32 clipMode = 0;
    PipeFlags pipeFlags;
};

extern bool xModelBucketEnabled;

/// A scene counts its buckets, allocates them, inserts the same ones and calls Init. `mask` has a
/// bit for each atomic of the model that is meant.
void xModelBucket_PreCountReset();
void xModelBucket_PreCountBucket(RpAtomic* model, PipeFlags pipeFlags, u32 mask);
void xModelBucket_PreCountAlloc(u32 alphaCount);
void xModelBucket_InsertBucket(RpAtomic* model, PipeFlags pipeFlags, u32 mask);
void xModelBucket_Init();
void xModelBucket_Deinit();

/// The atomic's pair of entries, for far and for near instances, or null.
xModelBucket** xModelBucket_GetBuckets(const RpAtomic* atomic);

void xModelBucket_Begin();

/// An instance that has no bucket is drawn at once.
void xModelBucket_Add(xModelInstance* model);

/// Closes the buckets. Translucent instances can still be added until they are drawn.
void xModelBucket_RenderOpaque();
void xModelBucket_RenderAlpha();

/// `xModelBucket_RenderAlpha` in steps, for drawing something else between layers.
void xModelBucket_RenderAlphaBegin();
void xModelBucket_RenderAlphaLayer(u32 lastLayer);
void xModelBucket_RenderAlphaEnd();

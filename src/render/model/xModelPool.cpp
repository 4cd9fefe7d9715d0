// Making, attaching and freeing model instances.

#include <algorithm>
#include <utility>

#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/world.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"

// Instance i owns the `matricesEach` matrices that start at i * matricesEach. Free instances are
// strung together through their own `next`, which serves as the chain link once they are in use.
struct xModelPool {
    xModelPool* next = nullptr;
    u32 matricesEach = 0;
    xModelInstance* instances = nullptr;
    xMat4x3* matrices = nullptr;
    xModelInstance* freeList = nullptr;
};

xModelPipeLookup* xModelLookupList = nullptr;
u32 xModelLookupCount = 0;
u32 xModelPipeNumTables = 0;
bool xModelInstStaticAlloc = false;

namespace {

/// Those with the most matrices come first.
xModelPool* sxModelPoolList = nullptr;

// Made by the first xModelInit and kept by later calls. It has to exist before a scene is entered,
// as entering adds it to the world.
RwCamera* subcamera = nullptr;

// One matrix for the model's frame, one for each bone and perhaps an offset: 20 bones with
// OffsetMatrix need 22.
u32 matricesNeeded(u32 boneCount, Flags<ModelFlag> flags) {
    return 1 + boneCount + (flags.has(ModelFlag::OffsetMatrix) ? 1 : 0);
}

xModelInstance* takeFromHeap(u32 matrixCount) {
    xMat4x3* const matrices = xMemNewArray<xMat4x3>(matrixCount);
    return xMemNew<xModelInstance>(xModelInstance{.mat = matrices});
}

// The pools run from most matrices to fewest, so the last one that fits wastes the least. With
// pools of 40, 20 and 5, a request for 12 takes from the 20s, or from the 40s once the 20s are
// used up. Null if no pool that is large enough has a free instance.
xModelInstance* takeFromPool(u32 matrixCount) {
    xModelPool* tightest = nullptr;
    for (xModelPool* pool = sxModelPoolList; pool; pool = pool->next) {
        if (pool->matricesEach >= matrixCount && pool->freeList) {
            tightest = pool;
        }
    }
    if (!tightest) {
        return nullptr;
    }
    xModelInstance* const model = std::exchange(tightest->freeList, tightest->freeList->next);
    // The free list has already moved on, so the assignment below may wipe `next` with the rest.
    // In a pool of 20 matrices each, instance 3 gets those from 60 on.
    const std::ptrdiff_t index = model - tightest->instances;
    *model = {.pool = tightest, .mat = tightest->matrices + index * tightest->matricesEach};
    return model;
}

// Reads `bucket` and `data`, so both must be set beforehand. The first bucket's flags win over the
// lookup table, and layer 0 counts as unset.
PipeFlags initialPipeFlags(const xModelInstance& model) {
    PipeFlags flags = model.bucket ? model.bucket[0]->pipeFlags : xModelGetPipeFlags(model.data);
    if (flags.layer() == 0) {
        flags.setLayer(PipeFlags::defaultLayer);
    }
    return flags;
}

// Children follow their parent somewhere in the same chain, not always directly, so models with
// another parent are stepped over.
xModelInstance* firstChildOf(const xModelInstance* parent) {
    xModelInstance* model = parent->next;
    while (model && model->parent != parent) {
        model = model->next;
    }
    return model;
}

// The search can start at the parent because attaching puts a model behind it. A model without a
// parent is left alone.
void unlinkFromChain(xModelInstance* model) {
    for (xModelInstance* before = model->parent; before; before = before->next) {
        if (before->next == model) {
            before->next = model->next;
            return;
        }
    }
}

}  // namespace

void xModelInit() {
    iModelInit();
    sxModelPoolList = nullptr;
    if (!subcamera) {
        subcamera = CameraCreate(0, 0, true);
    }
    xModelPipeNumTables = 0;
}

void xModel_SceneEnter(RpWorld* world) {
    RpWorldAddCamera(world, subcamera);
}

void xModel_SceneExit(RpWorld* world) {
    RpWorldRemoveCamera(world, subcamera);
}

void xModelPoolInit(u32 count, u32 matrices) {
    xModelPool* const pool = xMemNew<xModelPool>();
    pool->matricesEach = std::max(matrices, 1u);
    pool->instances = xMemNewArray<xModelInstance>(count);
    pool->matrices = xMemNewArray<xMat4x3>(std::size_t{count} * pool->matricesEach);
    // Runs backwards so that the list starts with instance 0. A count of 0 leaves it empty.
    for (u32 index = count; index-- > 0;) {
        pool->instances[index].next = std::exchange(pool->freeList, &pool->instances[index]);
    }

    // Keeps the descending order that takeFromPool depends on. A pool goes in front of others of
    // its size.
    xModelPool** link = &sxModelPoolList;
    while (*link && (*link)->matricesEach > pool->matricesEach) {
        link = &(*link)->next;
    }
    pool->next = std::exchange(*link, pool);
}

float firstMaterialAlpha(const RpAtomic* atomic) {
    const std::vector<RpMaterial*>& materials = atomic->geometry->materials;
    return materials.empty() ? 1.0f : materials.front()->color.a / 255.0f;
}

// Returns null when the pools have nothing suitable. The new instance belongs to no chain until it
// is attached.
xModelInstance* xModelInstanceAlloc(RpAtomic* atomic, void* object, Flags<ModelFlag> flags,
                                    u8 boneIndex, const u8* boneRemap) {
    // A pooled instance comes with matrices of its own, so it copies its parent's instead of
    // sharing them.
    if (!xModelInstStaticAlloc && flags.has(ModelFlag::ShareParent)) {
        flags = flags.without(ModelFlag::ShareParent) | ModelFlag::CopyParent;
    }
    const u32 boneCount = iModelNumBones(atomic);
    // A sharing instance asks for no matrices; xModelInstanceAttach points it at its parent's.
    const u32 matrixCount =
        flags.has(ModelFlag::ShareParent) ? 0 : matricesNeeded(boneCount, flags);
    xModelInstance* const model =
        xModelInstStaticAlloc ? takeFromHeap(matrixCount) : takeFromPool(matrixCount);
    if (!model) {
        return nullptr;
    }

    model->data = atomic;
    model->object = object;
    model->flags = flags | Flags{ModelFlag::Visible, ModelFlag::Evaluate};
    model->boneCount = static_cast<u8>(boneCount);
    model->boneIndex = boneIndex;
    model->boneRemap = boneRemap;
    model->alpha = firstMaterialAlpha(atomic);
    // Must come before the pipe flags, which are taken from the bucket if there is one.
    model->bucket = xModelBucket_GetBuckets(atomic);
    model->pipeFlags = initialPipeFlags(*model);
    std::fill_n(model->mat, matrixCount, g_I3);
    return model;
}

// Frees the whole subtree, children first. Each child's call unlinks it, so the search from the
// parent finds the next one and the loop ends. Only pooled instances go back to a free list.
void xModelInstanceFree(xModelInstance* model) {
    while (xModelInstance* const child = firstChildOf(model)) {
        xModelInstanceFree(child);
    }
    unlinkFromChain(model);
    if (model->anim) {
        xAnimPoolFree(std::exchange(model->anim, nullptr));
    }
    if (model->pool) {
        model->next = std::exchange(model->pool->freeList, model);
    }
}

// Appends to the end of the parent's chain, along with whatever already follows `model`. A sharing
// model takes the parent's matrix pointer as it is now, so the parent needs its matrices first.
void xModelInstanceAttach(xModelInstance* model, xModelInstance* parent) {
    xModelInstance* last = parent;
    while (last->next) {
        last = last->next;
    }
    last->next = model;
    model->parent = parent;
    if (model->flags.has(ModelFlag::ShareParent)) {
        model->mat = parent->mat;
    }
}

// Gives a sharing model its own matrices, set to identity. The new flags replace the old ones
// entirely, so Visible and Evaluate last only if the caller passes them.
void xModelInstanceUpgradeBrotherShared(xModelInstance* model, Flags<ModelFlag> flags) {
    if (!model->flags.has(ModelFlag::ShareParent) || flags.has(ModelFlag::ShareParent)) {
        return;
    }
    const u32 matrixCount = matricesNeeded(model->boneCount, flags);
    model->mat = xMemNewArray<xMat4x3>(matrixCount);
    std::fill_n(model->mat, matrixCount, g_I3);
    model->flags = flags;
}

PipeFlags xModelGetPipeFlags(const RpAtomic* atomic) {
    for (const xModelPipeLookup& entry : std::span(xModelLookupList, xModelLookupCount)) {
        if (entry.model == atomic) {
            return entry.pipeFlags;
        }
    }
    return {};
}

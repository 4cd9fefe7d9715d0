/*
 * Gives every atomic of every model in the loaded packages its pipe flags, then files the result
 * for rendering. For each model, `pipeGroupsOf` divides the atomics among the records that name
 * it, as bit masks. The resulting list of `ModelPipe` feeds two consumers: the lookup list, which
 * leaves out atomics with default flags, and the model buckets, which take them all. The tables
 * must be read first, since earlier tables and records win over later ones.
 */
#include "world/scene/zScenePipes.h"

#include <algorithm>

#include "foundation/memory/xMemMgr.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "world/scene/zSceneInternal.h"

namespace {

constexpr s32 maxPipeTables = 16;
// The width of a record's `subObjects` mask, so a record can name only a model's first 32 atomics.
constexpr u32 maskBits = 32;
constexpr u32 maxTranslucentInstances = 256;

struct ModelPipe {
    RpAtomic* model;  ///< The atomic that bit 0 of `subObjects` stands for.
    PipeFlags flags;
    u32 subObjects;
};

std::vector<PipeTable> findPipeTables() {
    const s32 count = xSTAssetCountByType(AssetType::PipeTable);
    if (count > maxPipeTables) {
        reportProblem("only the first %d of %d PIPT tables are used", maxPipeTables, count);
    }
    std::vector<PipeTable> tables;
    for (s32 i = 0; i < std::min(count, maxPipeTables); ++i) {
        tables.push_back(pipeTableOf(xSTFindAssetByType(AssetType::PipeTable, i)));
    }
    return tables;
}

// With 34 atomics, the first 32 are divided by mask and the last two get an entry each, with
// default flags and mask 1. A null model adds nothing.
void addModelPipes(const AssetView& asset, std::span<const PipeTable> tables,
                   std::vector<ModelPipe>& pipes) {
    RpAtomic* model = asset.object<RpAtomic>(AssetType::Model);
    RpAtomic* atomic = model;
    u32 atomicCount = 0;
    for (; atomic && atomicCount < maskBits; atomic = iModelFile_RWMultiAtomic(atomic)) {
        ++atomicCount;
    }

    for (const PipeGroup& group : pipeGroupsOf(asset.id(), atomicCount, tables)) {
        pipes.push_back({model, PipeFlags::fromRaw(group.pipeInfo), group.subObjects});
    }
    for (; atomic; atomic = iModelFile_RWMultiAtomic(atomic)) {
        pipes.push_back({atomic, PipeFlags(), 1});
    }
}

std::vector<ModelPipe> PipeForAllSceneModels(std::span<const PipeTable> tables) {
    std::vector<ModelPipe> pipes;
    const s32 count = xSTAssetCountByType(AssetType::Model);
    for (s32 i = 0; i < count; ++i) {
        addModelPipes(xSTFindAssetByType(AssetType::Model, i), tables, pipes);
    }
    return pipes;
}

/// Lists every atomic that has pipe information.
void buildLookupList(std::span<const ModelPipe> pipes) {
    std::vector<xModelPipeLookup> entries;
    for (const ModelPipe& pipe : pipes) {
        if (pipe.flags == PipeFlags()) {
            continue;
        }
        RpAtomic* atomic = pipe.model;
        // Moves one atomic along per bit, so a mask of binary 101 lists the first and the third.
        // Masks are cut to the atomics that exist, so a set bit has an atomic.
        for (u32 bits = pipe.subObjects; bits != 0; bits >>= 1) {
            if (bits & 1) {
                entries.push_back({atomic, pipe.flags});
            }
            atomic = iModelFile_RWMultiAtomic(atomic);
        }
    }
    xModelLookupCount = static_cast<u32>(entries.size());
    xModelLookupList = xMemNewArray<xModelPipeLookup>(entries.size());
    std::copy(entries.begin(), entries.end(), xModelLookupList);
}

void buildBuckets(std::span<const ModelPipe> pipes) {
    xModelBucket_PreCountReset();
    // Every group must be counted before the allocation, and the second loop must insert the same
    // ones.
    for (const ModelPipe& pipe : pipes) {
        xModelBucket_PreCountBucket(pipe.model, pipe.flags, pipe.subObjects);
    }
    xModelBucket_PreCountAlloc(maxTranslucentInstances);
    for (const ModelPipe& pipe : pipes) {
        xModelBucket_InsertBucket(pipe.model, pipe.flags, pipe.subObjects);
    }
    xModelBucket_Init();
}

}  // namespace

PipeTable pipeTableOf(const AssetView& asset) {
    const auto* counted = asset.record<be<u32>>();
    if (!counted) {
        reportProblem("PIPT table %08X is not used: its %u bytes are fewer than its count's %zu",
                      asset.id(), asset.size(), sizeof(*counted));
        return {};
    }
    // The division rounds down, so a record cut short at the end is not counted.
    const u32 held = (asset.size() - sizeof(*counted)) / sizeof(zPipeRecord);
    if (*counted > held) {
        reportProblem(
            "PIPT table %08X counts %u records, but its %u bytes hold %u; only those are used",
            asset.id(), counted->get(), asset.size(), held);
    }
    // A count of 10 with room for 7 yields 7 records; bytes beyond a smaller count are ignored.
    return *asset.array<zPipeRecord>(sizeof(*counted), std::min(counted->get(), held));
}

// The groups never overlap and together cover all `atomicCount` atomics, so each is put into a
// bucket once.
std::vector<PipeGroup> pipeGroupsOf(u32 modelID, u32 atomicCount,
                                    std::span<const PipeTable> tables) {
    std::vector<PipeGroup> groups;
    // 3 atomics give binary 111. 32 need their own case, as shifting a 32-bit value by 32 is
    // undefined.
    u32 unclaimed = atomicCount < maskBits ? (1u << atomicCount) - 1 : ~0u;
    for (const PipeTable& table : tables) {
        for (const zPipeRecord& record : table) {
            // The first claim wins: with 3 atomics, masks 011 and then 110 become groups 011 and
            // 100.
            const u32 claim = record.modelID == modelID ? record.subObjects & unclaimed : 0;
            if (claim != 0) {
                groups.push_back({record.pipeInfo, claim});
                unclaimed &= ~claim;
            }
        }
    }
    if (unclaimed != 0) {
        // Atomics that no record claims form a last group with no pipe information.
        groups.push_back({0, unclaimed});
    }
    return groups;
}

void zSceneInitPipes() {
    const std::vector<PipeTable> tables = findPipeTables();
    xModelPipeNumTables = static_cast<u32>(tables.size());

    const std::vector<ModelPipe> pipes = PipeForAllSceneModels(tables);
    buildLookupList(pipes);
    buildBuckets(pipes);
}
